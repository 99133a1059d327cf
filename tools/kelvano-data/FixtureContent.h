#pragma once
// The small built-in content of "kelvano-data fixture": real lessons of the first
// volumes, one unit for each later volume.

struct FixtureLesson
{
    const char *title;
    // One entry a line: character|PinYin1|PinYin2|must master (1/0)|ZuCi1,ZuCi2,ZuCi3|ZaoJu
    const char *entries;
};

struct FixtureUnit
{
    const char *title;
    const FixtureLesson *lessons;
    int lessonCount;
};

struct FixtureVolume
{
    const char *title;
    const FixtureUnit *units;
    int unitCount;
};

// The twelve volumes in textbook order.
const FixtureVolume *fixtureVolumes();
