#pragma once
// Random numbers for tests: scripted draws, then a fixed-seed generator.
#include "shell/RandomSource.h"

#include <QList>

class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(QList<int> draws = {}, unsigned seed = 1);
    void reseed() override;
    // The next scripted draw (taken modulo n), else the seeded generator.
    int below(int n) override;

    QList<int> draws;
    QList<int> ranges; // every n asked for
    int reseeds{0};

private:
    std::mt19937 m_engine;
};
