#pragma once
// The application of a fuzz target that draws: made once, on the first input,
// offscreen, with the font system set up before any input (what it keeps for
// the whole run must not count against the first input that draws text).
#include <QImage>
#include <QPainter>

template <typename Application> void offscreenApplication(const char *name)
{
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(name), nullptr};
    static Application *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *application = new Application(argc, argv);
        QImage warm(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&warm);
        painter.drawText(0, 8, QStringLiteral("Aa天"));
        return application;
    }();
    (void)app;
}
