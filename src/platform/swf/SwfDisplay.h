#pragma once
// The display list: instances of characters placed on timelines.
#include "Avm1Value.h"
#include "SwfMovie.h"

#include <map>
#include <memory>

namespace platform::swf {

class MovieClip;

class DisplayObject
{
public:
    DisplayObject(CharacterKind kind, const Character *c) : kind(kind), character(c) {}
    virtual ~DisplayObject() = default;

    CharacterKind kind;
    const Character *character;
    int depth = 0;
    QTransform matrix;
    ColorTransform cxform;
    int ratio = 0;
    QString name;
    int clipDepth = -1;
    bool visible = true;
    MovieClip *parent = nullptr;
    // Morph shapes: the shape built for the current ratio.
    std::shared_ptr<Shape> morphCache;
    int morphCacheRatio = -1;

    // Dotted path from _level0, as _target reports it in dot syntax.
    QString path() const;
    // Concatenated matrix up to the stage (twips).
    QTransform worldMatrix() const;
};

class EditTextObject : public DisplayObject
{
public:
    using DisplayObject::DisplayObject;
    const EditTextCharacter &def() const
    {
        return *static_cast<const EditTextCharacter *>(character);
    }
    QString text;
    QString variable;
};

class ButtonObject;

// A weak handle on a button that outlives it (button becomes null).
class ButtonFace : public AsObject
{
public:
    ButtonObject *button = nullptr;
};

class ButtonObject : public DisplayObject
{
public:
    ButtonObject(const Character *c);
    ~ButtonObject() override;
    const ButtonCharacter &def() const { return *static_cast<const ButtonCharacter *>(character); }
    int state = ButtonCharacter::Up;
    std::map<int, std::unique_ptr<DisplayObject>> children; // of the shown state
    std::shared_ptr<ButtonFace> face;
};

class ClipObject;

class MovieClip : public DisplayObject
{
public:
    MovieClip(const Character *c, const Timeline *t)
        : DisplayObject(CharacterKind::Sprite, c), timeline(t)
    {
    }
    ~MovieClip() override;

    const Timeline *timeline;
    int frame = 0; // current frame, 0-based
    bool playing = true;
    quint64 born = 0; // the tick it was created in: it does not advance again in that tick
    std::map<int, std::unique_ptr<DisplayObject>> children;
    std::shared_ptr<ClipObject> object;

    int frameCount() const { return std::max(1, timeline->frameCount()); }
    DisplayObject *childByName(const QString &name) const;
};

// The script face of a clip; outlives the clip (clip() becomes null).
class ClipObject : public AsObject
{
public:
    explicit ClipObject(MovieClip *c) : m_clip(c) {}
    Value get(const QString &name, Avm1 &vm) override;
    void set(const QString &name, const Value &value, Avm1 &vm) override;
    QString typeOf() const override { return QStringLiteral("movieclip"); }
    MovieClip *clip() const override { return m_clip; }
    void detach() { m_clip = nullptr; }

private:
    MovieClip *m_clip;
};

} // namespace platform::swf
