#pragma once
// Placement of the drill and dictation controls from the size of their panel,
// in integer arithmetic (divisions drop the fraction, halving included). The
// widgets' show procedures (btn_tyrzshow ... btn_wnnxshow) call these.
#include "drills/DrillEngine.h"

#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

struct DrillPlacement
{
    std::array<QPoint, 4> buttons; // top-left of answer buttons 1-4 (3 and 4 unused with two)
    QSize prompt;                  // size of the prompt label (the two reading-shown drills)
    QPoint replay;                 // top-left of the replay button (the two listening drills)
};

// panel: the drill panel (W x H); button: an answer button (w x h); fourButtons:
// the four-button rows, else the two-button pair; rszcWidth: width of the study
// area that centres the replay button; replay: size of the replay button.
DrillPlacement drillLayout(Drill drill, QSize panel, QSize button, bool fourButtons, int rszcWidth,
                           QSize replay);

// One tick of the prompt label's slide-in from above: the new top, or nothing
// when the label has arrived (top 0 or more) and the timer stops.
std::optional<int> promptSlideStep(int top);

// Dictation screen: the loudspeaker centred above the status line and the progress bar.
QPoint loudspeakerPosition(QSize main, int statusHeight, int progressHeight, QSize loudspeaker);

struct DictationChoicePlacement
{
    QPoint allButton;  // btn_wnnx1
    QPoint mustButton; // btn_wnnx2
    int comboLeft;     // cmb_timer
    int labelLeft;     // lbl_timer
};

// Choice screen of W x H: the two choice buttons (same size) under the centre, the
// interval list at the right edge with its label before it.
DictationChoicePlacement dictationChoiceLayout(QSize panel, QSize button, int comboWidth,
                                               int labelWidth);

// The end grid centred in its panel.
QPoint centredIn(QSize panel, QSize child);
