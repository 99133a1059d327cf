/*
 * A Mersenne Twister seeded from the clock's tick count; below(n) draws evenly from 0 to n-1.
 */
#include "shell/RandomSource.h"

#include <chrono>

ClockRandom::ClockRandom() { reseed(); }

void ClockRandom::reseed()
{
    m_engine.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int ClockRandom::below(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}
