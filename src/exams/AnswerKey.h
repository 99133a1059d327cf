#pragma once
// The answer key: one line per question, made while the paper is built.
#include "exams/TestFile.h"

#include <QString>

// Kinds 12 and 14 are not numbered.
bool isNumbered(int kind);

// The key line of a question numbered n ("第n题：..."); kind 14 gives its
// heading alone, kind 12 nothing (an empty string: no line).
QString keyLine(const TestQuestion &q, int n);
