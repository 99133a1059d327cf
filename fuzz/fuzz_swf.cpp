// libFuzzer target: read any bytes as a movie, play a few frames with some
// mouse input, and draw them.
#include "platform/swf/SwfPlayer.h"
#include "platform/swf/SwfRender.h"

#include "OffscreenApplication.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace platform::swf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    offscreenApplication<QGuiApplication>("fuzz_swf");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto movie = Movie::fromData(bytes);
    if (!movie)
        return 0;
    Player player(movie);
    player.start();
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 4; ++i) {
        player.mouseMove(QPointF(i * 400, i * 300));
        player.mouseDown(QPointF(i * 400, i * 300));
        player.mouseUp(QPointF(i * 400, i * 300));
        player.advance();
    }
    QPainter p(&img);
    renderMovie(p, player, showAllTransform(movie->frameRect, img.size()));
    return 0;
}
