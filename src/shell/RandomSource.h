#pragma once
// Uniform random numbers, seeded from the clock when a drill, dictation, quiz
// or game starts. Tests use a fixed seed or a scripted sequence.
#include <random>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A uniform integer in [0, n); 0 when n <= 0.
    virtual int below(int n) = 0;
};

class ClockRandom : public RandomSource
{
public:
    ClockRandom();
    void reseed() override;
    int below(int n) override;

private:
    std::mt19937 m_engine;
};
