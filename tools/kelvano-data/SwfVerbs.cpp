// swf-info and swf-render: look into a movie and run it headless.
#include "Verbs.h"

#include "platform/swf/SwfPlayer.h"
#include "platform/swf/SwfRender.h"
#include "platform/swf/SwfSummary.h"

#include <QImage>
#include <QPainter>

using namespace platform::swf;

// frameRect is in twips, so dividing by 20 gives pixels: 11000 twips is 550 px. Both the frame
// count the header gives and the one read from the timeline are printed.
int runSwfInfo(VerbContext &ctx)
{
    if (ctx.args.size() != 1)
        return usageError(ctx, "swf-info");
    const auto movie = Movie::fromFile(ctx.args[0]);
    if (!movie) {
        ctx.err << "swf-info: not a readable SWF file: " << ctx.args[0] << Qt::endl;
        return 1;
    }
    const QRectF r = movie->frameRect;
    ctx.out << "version " << movie->version << (movie->compressed ? " (compressed)" : "") << '\n'
            << "frame size " << r.width() / 20 << " x " << r.height() / 20 << " px\n"
            << "frame rate " << movie->frameRate << '\n'
            << "frame count " << movie->headerFrameCount << " (read "
            << movie->timeline.frameCount() << ")\n"
            << "tags " << movie->tags.size() << '\n';
    // A tag code that tagName does not know is printed as "?".
    for (const TagInfo &t : movie->tags) {
        const QString name = tagName(t.code);
        ctx.out << "  tag " << t.code << ' ' << (name.isEmpty() ? QStringLiteral("?") : name)
                << " length " << t.length << '\n';
    }
    // One line for each command listCommands finds in the movie.
    for (const QString &c : listCommands(*movie))
        ctx.out << "fscommand " << c << '\n';
    return 0;
}

int runSwfRender(VerbContext &ctx)
{
    QString file, out;
    // frames counts the frame shown first, so N frames means N-1 calls to advance(); --frames 3
    // advances twice.
    int frames = 1;
    int playFrom = -1; // like the program's "go to frame N and play"
    QSize size;
    // Each option needs a value after it. A trailing option, a second plain argument or an unknown
    // "--" word ends with a usage error.
    for (qsizetype i = 0; i < ctx.args.size(); ++i) {
        const QString &a = ctx.args[i];
        const bool hasValue = i + 1 < ctx.args.size();
        if (a == QLatin1String("--frames") && hasValue) {
            frames = ctx.args[++i].toInt();
        } else if (a == QLatin1String("--play-from") && hasValue) {
            playFrom = ctx.args[++i].toInt();
        } else if (a == QLatin1String("--out") && hasValue) {
            out = ctx.args[++i];
        } else if (a == QLatin1String("--size") && hasValue) {
            // "640x480" gives 640 by 480. A value without exactly one x keeps size at QSize's
            // default invalid size, whose width is not positive, so it is rejected, as is any side
            // above 8192.
            const QStringList wh = ctx.args[++i].split(QLatin1Char('x'));
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
            if (size.width() <= 0 || size.height() <= 0 || size.width() > 8192 ||
                size.height() > 8192)
                return usageError(ctx, "swf-render");
        } else if (file.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            file = a;
        } else {
            return usageError(ctx, "swf-render");
        }
    }
    // A non-numeric --frames value reads as 0 and is rejected here, together with any value below
    // 1.
    if (file.isEmpty() || out.isEmpty() || frames < 1)
        return usageError(ctx, "swf-render");
    const auto movie = Movie::fromFile(file);
    if (!movie) {
        ctx.err << "swf-render: not a readable SWF file: " << file << Qt::endl;
        return 1;
    }
    Player player(movie);
    // Script traces go to standard output, flushed after every line.
    player.traceSink = [&ctx](const QString &line) { ctx.out << line << Qt::endl; };
    player.start();
    // Goes to the frame on the root timeline and plays, then runs the player's queue at once,
    // before any advance.
    if (playFrom >= 0) {
        player.gotoFrame(player.root(), playFrom, true);
        player.runQueue();
    }
    for (int i = 1; i < frames; ++i)
        player.advance();
    // Without --size, the movie's own size in pixels, rounded and at least 1 by 1.
    if (!size.isValid())
        size = QSize(std::max(1, qRound(movie->frameRect.width() / 20)),
                     std::max(1, qRound(movie->frameRect.height() / 20)));
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // The background colour is filled first, so parts of the picture the movie does not draw show
    // it.
    img.fill(movie->background);
    {
        QPainter p(&img);
        // showAllTransform fits the frame rectangle into the picture. The painter is closed at the
        // end of the block, before the image is saved.
        renderMovie(p, player, showAllTransform(movie->frameRect, size));
    }
    if (!img.save(out, "PNG")) {
        ctx.err << "swf-render: cannot write " << out << Qt::endl;
        return 1;
    }
    return 0;
}
