/*
 * Wraps the zinnia C recogniser. The constructor opens the model once and keeps zinnia's error
 * text if that fails. classify() copies the strokes into a zinnia character and turns the result
 * into candidates. Impl owns the recogniser handle and frees it together with the wrapper.
 */
#include "pad/ZinniaRecognizer.h"

#include <zinnia.h>

namespace pad {

struct ZinniaRecognizer::Impl
{
    zinnia_recognizer_t *recognizer{zinnia_recognizer_new()};
    bool open{false};
    ~Impl()
    {
        // Only a model that actually opened is closed; the handle itself is destroyed either way.
        if (open)
            zinnia_recognizer_close(recognizer);
        zinnia_recognizer_destroy(recognizer);
    }
};

ZinniaRecognizer::ZinniaRecognizer(const QString &modelPath) : m_impl(std::make_unique<Impl>())
{
    m_impl->open =
        zinnia_recognizer_open(m_impl->recognizer, modelPath.toLocal8Bit().constData()) != 0;
    if (!m_impl->open)
        m_error = QString::fromLocal8Bit(zinnia_recognizer_strerror(m_impl->recognizer));
}

ZinniaRecognizer::~ZinniaRecognizer() = default;

bool ZinniaRecognizer::isOpen() const
{
    return m_impl->open;
}

Candidates ZinniaRecognizer::classify(const Strokes &strokes, int count) const
{
    if (!m_impl->open || strokes.isEmpty() || count <= 0)
        return {};
    zinnia_character_t *character = zinnia_character_new();
    // Declaring the character at the box size matches the coordinates added below.
    zinnia_character_set_width(character, size_t(boxSize));
    zinnia_character_set_height(character, size_t(boxSize));
    // Each stroke's index becomes its zinnia stroke id, and coordinates are rounded and clamped to
    // 0..1000.
    for (qsizetype id = 0; id < strokes.size(); ++id)
        for (const QPointF &p : strokes[id])
            zinnia_character_add(character, size_t(id), qBound(0, qRound(p.x()), int(boxSize)),
                                 qBound(0, qRound(p.y()), int(boxSize)));
    Candidates out;
    // A null result leaves the list empty; the character is destroyed on both paths.
    if (zinnia_result_t *result =
            zinnia_recognizer_classify(m_impl->recognizer, character, size_t(count))) {
        for (size_t i = 0; i < zinnia_result_size(result); ++i)
            out.append({QString::fromUtf8(zinnia_result_value(result, i)),
                        double(zinnia_result_score(result, i))});
        zinnia_result_destroy(result);
    }
    zinnia_character_destroy(character);
    return out;
}

} // namespace pad
