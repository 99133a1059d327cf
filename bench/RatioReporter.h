#pragma once
// Console output as usual, and the real time per iteration of each benchmark kept,
// so that a benchmark program can print its figures as ratios against a baseline
// measured in the same run.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints "a / b = r" when both were measured.
    void printRatio(const char *a, const char *b) const
    {
        const auto ia = times.find(a), ib = times.find(b);
        if (ia != times.end() && ib != times.end() && ib->second > 0)
            std::printf("%s / %s = %.3g\n", a, b, ia->second / ib->second);
    }
    std::map<std::string, double> times;
};
