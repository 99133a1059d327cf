/*
 * Computes widget positions from panel and widget sizes as plain integer geometry, touching no
 * widgets.
 */
#include "drills/DrillLayout.h"

DrillPlacement drillLayout(Drill drill, QSize panel, QSize button, bool fourButtons, int rszcWidth,
                           QSize replay)
{
    const int W = panel.width(), H = panel.height();
    const int w = button.width(), h = button.height();
    const bool readings = answersAreReadings(drill);

    // Example: H 550 and h 90 give top 230 by default, 345 for kyrz and 295 for kzry (250 + 45).
    int top = H / 2 - h / 2;
    if (drill == Drill::kyrz)
        top = H * 6 / 11 + h / 2;
    else if (drill == Drill::kzry)
        top = H * 5 / 11 + h / 2;

    DrillPlacement p;
    if (fourButtons) {
        const int lefts[4] = {W / 6, W / 3, W / 2, 2 * W / 3};
        const int spread[4] = {-60, -20, 20, 60};
        for (int i = 0; i < 4; ++i)
            p.buttons[i] = {lefts[i] + W / 12 - w / 2 + (readings ? spread[i] : 0), top};
    } else {
        const int gap = readings ? 70 : 50;
        p.buttons[0] = {W / 2 - w - gap, top};
        p.buttons[1] = {W / 2 + gap, top};
        p.buttons[2] = p.buttons[3] = {0, top};
    }
    if (drill == Drill::kyrz)
        p.prompt = {W, H * 8 / 11};
    else if (drill == Drill::kzry)
        p.prompt = {W, H * 7 / 11};
    // The replay button sits 50 px above the answer row, centred in the study area rather than the
    // panel.
    p.replay = {(rszcWidth - replay.width()) / 2, top - replay.height() - 50};
    return p;
}

std::optional<int> promptSlideStep(int top)
{
    // Example: -75 moves to -45, then -15, then 0, and the next call returns nothing.
    if (top < -29)
        return top + 30;
    if (top < 0)
        return 0;
    return std::nullopt;
}

QPoint loudspeakerPosition(QSize main, int statusHeight, int progressHeight, QSize loudspeaker)
{
    return {(main.width() - loudspeaker.width()) / 2,
            (main.height() - statusHeight - progressHeight - loudspeaker.height()) / 2};
}

DictationChoicePlacement dictationChoiceLayout(QSize panel, QSize button, int comboWidth,
                                               int labelWidth)
{
    DictationChoicePlacement p;
    const int left = panel.width() / 2 - button.width() / 2;
    const int top = panel.height() / 2 - button.height() / 2 + 40;
    p.allButton = {left, top};
    p.mustButton = {left, top + button.height() + 40};
    p.comboLeft = panel.width() - comboWidth - 5;
    p.labelLeft = p.comboLeft - labelWidth + 3;
    return p;
}

QPoint centredIn(QSize panel, QSize child)
{
    return {(panel.width() - child.width()) / 2, (panel.height() - child.height()) / 2};
}
