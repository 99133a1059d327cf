#pragma once
#include <QList>
#include <QString>

namespace pad {

// One recognised character and its score (higher is better; scales differ per recogniser).
struct Candidate
{
    QString character;
    double score{0};
};
using Candidates = QList<Candidate>;

} // namespace pad
