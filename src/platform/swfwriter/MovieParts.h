#pragma once
// Pieces the generated movies share: captions and push buttons that send a command.
#include "MovieWriter.h"

namespace platform::swfwriter {

struct ButtonLook
{
    Rgba face{255, 170, 40};
    Rgba text{255, 255, 255};
    double radius{10};
};

// A static caption (an edit text field with no variable).
int defineCaption(MovieWriter &movie, int fontId, const QString &text, const QRectF &bounds,
                  double size, Rgba color, EditText::Align align = EditText::Center);
// A rounded push button of this size, with a caption, sending fscommand(command, "").
// The button's origin is its top-left corner.
int defineCommandButton(MovieWriter &movie, int fontId, const QString &caption, QSizeF size,
                        const QString &command, const ButtonLook &look = {});
// A loudspeaker button (a speaker and sound waves in a circle) sending the command.
int defineSpeakerButton(MovieWriter &movie, double diameter, const QString &command,
                        const ButtonLook &look = {});
// A colour lightened (factor > 1) or darkened (< 1).
Rgba shade(Rgba c, double factor);

} // namespace platform::swfwriter
