#pragma once
// A timeline of the description API: the root of a movie or a sprite. Control
// tags are collected for the current frame; showFrame() closes it.
#include "Actions.h"
#include "SwfRecords.h"

#include <QList>
#include <optional>

namespace platform::swfwriter {

struct Placement
{
    int depth{1};
    int characterId{-1}; // -1: modify the object already at depth
    std::optional<QTransform> matrix;
    std::optional<ColorTransform> colorTransform;
    QString name;
    int clipDepth{0}; // > 0: a mask over the depths up to this one
};

class Timeline
{
public:
    Timeline &place(const Placement &p);
    Timeline &place(int depth, int characterId, const QTransform &m = QTransform())
    {
        return place(Placement{depth, characterId, m, std::nullopt, QString(), 0});
    }
    Timeline &move(int depth, const QTransform &m, std::optional<ColorTransform> c = std::nullopt)
    {
        return place(Placement{depth, -1, m, c, QString(), 0});
    }
    Timeline &remove(int depth);
    Timeline &label(const QString &name);
    Timeline &actions(const Actions &a);
    Timeline &startSound(int soundId, bool stop = false);
    // Closes the current frame.
    Timeline &showFrame();
    // Closes as many empty frames.
    Timeline &showFrames(int count);

    // Frames so far, counting a begun one that is not closed yet.
    int frameCount() const { return m_frames + (m_pending ? 1 : 0); }
    // The control tags written so far, ending with every closed frame's ShowFrame;
    // a frame that was begun but not closed is closed here.
    QByteArray tags() const;

private:
    QByteArray m_tags;
    bool m_pending{false};
    int m_frames{0};
};

// A tag: header (short or long form) and body.
QByteArray makeTag(int code, const QByteArray &body, bool forceLong = false);

enum TagCode {
    TagEnd = 0,
    TagShowFrame = 1,
    TagSetBackgroundColor = 9,
    TagDoAction = 12,
    TagDefineSound = 14,
    TagStartSound = 15,
    TagSoundStreamHead = 18,
    TagSoundStreamBlock = 19,
    TagPlaceObject2 = 26,
    TagRemoveObject2 = 28,
    TagDefineShape3 = 32,
    TagDefineButton2 = 34,
    TagDefineEditText = 37,
    TagDefineSprite = 39,
    TagFrameLabel = 43,
    TagSoundStreamHead2 = 45,
    TagDefineFont2 = 48,
    TagFileAttributes = 69,
};

} // namespace platform::swfwriter
