#pragma once
// Writes a SWF movie (FWS, or CWS when compressed) from a small description:
// a dictionary of characters (shapes, sprites, device-font text fields bound to
// variables, buttons, MP3 sounds) and the root timeline. Geometry is in pixels.
//
//   MovieWriter movie(QSizeF(576, 304));
//   const int box = movie.defineShape(Shape().add(VectorPath::rectangle(r), red));
//   movie.root().place(1, box).showFrame();
//   const QByteArray swf = movie.toSwf();
#include "ShapeEncoder.h"
#include "Timeline.h"

#include <QSizeF>
#include <vector>

namespace platform::swfwriter {

struct EditText
{
    enum Align { Left = 0, Right = 1, Center = 2 };
    QRectF bounds;       // relative to the field's origin
    QString variable;    // the root variable the field shows
    QString initialText; // shown until the variable is set
    int fontId{-1};      // a device font from defineFont()
    double fontSize{12}; // pixels
    Rgba color;
    Align align{Left};
    bool multiline{false};
    bool wordWrap{false};
    bool border{false};
};

struct Button
{
    // Conditions of a button action (the SWF condition bits).
    enum Condition : quint16 { Press = 0x04, Release = 0x08 };
    enum State : quint8 { Up = 1, Over = 2, Down = 4, Hit = 8 };
    struct Record
    {
        quint8 states;
        int characterId;
        int depth;
        QTransform matrix;
    };
    struct Action
    {
        quint16 conditions;
        Actions code;
    };
    std::vector<Record> records;
    std::vector<Action> actions;

    // Up, over, down and hit states; the actions run when the button is released.
    static Button simple(int up, int over, int down, int hit, const Actions &onRelease);
};

enum class Compression { None, Zlib };

class MovieWriter
{
public:
    explicit MovieWriter(QSizeF stage, double frameRate = 12, Rgba background = {255, 255, 255});

    Timeline &root() { return m_root; }
    void setVersion(int version) { m_version = std::max(6, version); }

    int defineShape(const Shape &shape);
    int defineSprite(const Timeline &timeline);
    // A device font: the player draws the text with a system font of this name.
    int defineFont(const QString &name, bool bold = false);
    int defineEditText(const EditText &field);
    int defineButton(const Button &button);
    // An MP3 file image as an event sound; -1 when it holds no MPEG audio frame.
    int defineSound(const QByteArray &mp3);
    // The MP3 as the root timeline's stream sound, split over its frames.
    bool setStreamSound(const QByteArray &mp3);

    QByteArray toSwf(Compression compression = Compression::None) const;

private:
    int add(int code, const QByteArray &bodyAfterId, bool forceLong = false);

    QSizeF m_stage;
    double m_frameRate;
    Rgba m_background;
    int m_version{8};
    int m_nextId{1};
    QByteArray m_definitions;
    Timeline m_root;
    QByteArray m_streamHead;
    std::vector<QByteArray> m_streamBlocks;
};

} // namespace platform::swfwriter
