/*
 * A control's stage box is scaled to its host by the dimension that limits.
 */
#include "shell/Layout.h"

namespace {
constexpr int stageWidth = 576;
constexpr int stageHeight = 304;
} // namespace

QRect placeOnStage(int w, int h, const StageBox &box)
{
    // Compares aspect ratios without dividing. For a 1152 x 304 host the offset is (1152 - 576) /
    // 2 = 288, so left 29 becomes 317.
    if (h * stageWidth < w * stageHeight) {
        // Host wider than the stage: scaled by height, centred across.
        const int offset = (w - h * stageWidth / stageHeight) / 2;
        return QRect(offset + h * box.left / stageHeight, h * box.top / stageHeight,
                     h * box.width / stageHeight, h * box.height / stageHeight);
    }
    const int offset = (h - w * stageHeight / stageWidth) / 2;
    return QRect(w * box.left / stageWidth, offset + w * box.top / stageWidth,
                 w * box.width / stageWidth, w * box.height / stageWidth);
}
