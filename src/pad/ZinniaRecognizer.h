#pragma once
// Zinnia's recogniser with a trained model (Debian's Simplified Chinese model by
// default): the written strokes in, candidates by score out.
#include "pad/Candidate.h"
#include "pad/Strokes.h"

#include <memory>

namespace pad {

inline const QString defaultZinniaModel =
    QStringLiteral("/usr/share/tegaki/models/zinnia/handwriting-zh_CN.model");

class ZinniaRecognizer
{
public:
    explicit ZinniaRecognizer(const QString &modelPath = defaultZinniaModel);
    ~ZinniaRecognizer();
    ZinniaRecognizer(const ZinniaRecognizer &) = delete;
    ZinniaRecognizer &operator=(const ZinniaRecognizer &) = delete;

    bool isOpen() const;
    QString error() const { return m_error; }
    // Up to count candidates, best first; none for no strokes or no model.
    Candidates classify(const Strokes &strokes, int count) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    QString m_error;
};

} // namespace pad
