// libFuzzer target: read any bytes as a movie, play a few frames with some
// mouse input, and draw them.
#include "platform/swf/SwfPlayer.h"
#include "platform/swf/SwfRender.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace platform::swf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_swf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *application = new QGuiApplication(argc, argv);
        // Set up the font system once, before any input: what it keeps for the
        // whole run must not count against the first input that draws text.
        QImage warm(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&warm);
        painter.drawText(0, 8, QStringLiteral("Aa"));
        return application;
    }();
    (void)app;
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
