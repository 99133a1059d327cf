// svg-render SVG SIZE PNG: a picture drawn as SVG, rendered square at one size
// (the program's icon at the sizes a desktop asks for).
#include "Verbs.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int runSvgRender(VerbContext &ctx)
{
    bool ok = false;
    const int size = ctx.args.value(1).toInt(&ok);
    if (ctx.args.size() != 3 || !ok || size < 1 || size > 4096)
        return usageError(ctx, "svg-render");
    QSvgRenderer svg(ctx.args[0]);
    if (!svg.isValid()) {
        ctx.err << "svg-render: not a readable SVG file: " << ctx.args[0] << Qt::endl;
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, size, size));
    }
    if (!image.save(ctx.args[2], "PNG")) {
        ctx.err << "svg-render: cannot write " << ctx.args[2] << Qt::endl;
        return 1;
    }
    return 0;
}
