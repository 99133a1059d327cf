/*
 * Returns scripted draws first, then draws from a seeded generator, and records every range asked
 * for.
 */
#include "support/ScriptedRandom.h"

ScriptedRandom::ScriptedRandom(QList<int> scripted, unsigned seed)
    : draws(std::move(scripted)), m_engine(seed)
{
}

void ScriptedRandom::reseed()
{
    ++reseeds;
}

int ScriptedRandom::below(int n)
{
    ranges.append(n);
    if (n <= 0)
        return 0;
    if (!draws.isEmpty())
        return ((draws.takeFirst() % n) + n) % n;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}
