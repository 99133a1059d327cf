#pragma once
// A random source that hands out a scripted list of draws and fails the test
// when a draw is out of range or the script runs dry.
#include "shell/RandomSource.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

class ScriptedDraws : public RandomSource
{
public:
    explicit ScriptedDraws(std::vector<int> draws = {}) : m_draws{std::move(draws)} {}
    void script(std::vector<int> draws)
    {
        m_draws = std::move(draws);
        m_next = 0;
    }
    void reseed() override { ++reseeds; }
    int below(int n) override
    {
        if (m_next >= m_draws.size()) {
            ADD_FAILURE() << "no scripted draw left (below " << n << ")";
            return n > 0 ? static_cast<int>(m_fallback++ % n) : 0; // keeps a redraw loop finite
        }
        const int v = m_draws[m_next++];
        EXPECT_TRUE(v >= 0 && v < n) << "scripted draw " << v << " outside [0, " << n << ")";
        return v;
    }
    std::size_t used() const { return m_next; }
    int reseeds{0};

private:
    std::vector<int> m_draws;
    std::size_t m_next{0};
    unsigned m_fallback{0};
};

// A seeded generator, for properties checked over many draws.
class SeededDraws : public RandomSource
{
public:
    explicit SeededDraws(unsigned seed) : m_engine{seed} {}
    void reseed() override {}
    int below(int n) override
    {
        return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};
