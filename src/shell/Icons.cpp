/*
 * SVG pictures from the embedded resources are rendered into pixmaps at the screen's device pixel
 * ratio. Toolbar pictures are cached per hint in a static hash, and the three tree pictures are
 * built once in a function-local static. drawnIcon uses the same pixmap set-up for a painter
 * callback.
 */
#include "shell/Icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

void initKelvanoResources();

namespace {

// Rendered once per size, in the screen's own pixels, so that the pictures stay
// crisp on any scale; only the sizes the windows show are drawn.
QIcon iconFromSvg(const QString &resource, const QList<int> &sizes)
{
    // The resources must be registered before the renderer opens a ":/icons/..." path.
    initKelvanoResources();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    // With no application object yet there is no screen ratio, so 1 is used.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (int size : sizes) {
        // At ratio 1.5 a 32-unit toolbar picture becomes a 48-pixel pixmap.
        const int pixels = qRound(size * ratio);
        QPixmap pixmap(pixels, pixels);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon toolbarIcon(const QString &hint)
{
    // A slash would let the hint reach resources outside ":/icons".
    if (hint.isEmpty() || hint.contains(QLatin1Char('/')))
        return {};
    // Drawn once per run: every window of a run shares the pictures.
    static QHash<QString, QIcon> drawn;
    auto it = drawn.constFind(hint);
    // A hint whose SVG fails is cached as a null icon as well.
    if (it == drawn.constEnd())
        it = drawn.insert(hint, iconFromSvg(QStringLiteral(":/icons/%1.svg").arg(hint), {32}));
    return it.value();
}

const QList<QIcon> &treeIcons()
{
    static const QList<QIcon> icons = {
        iconFromSvg(QStringLiteral(":/icons/tree_volume.svg"), {20}),
        iconFromSvg(QStringLiteral(":/icons/tree_unit.svg"), {20}),
        iconFromSvg(QStringLiteral(":/icons/tree_lesson.svg"), {20}),
    };
    return icons;
}

QIcon treeIcon(int index)
{
    const auto &icons = treeIcons();
    return index >= 0 && index < icons.size() ? icons.at(index) : QIcon();
}

QIcon drawnIcon(int size, const std::function<void(QPainter &)> &draw)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(qRound(size * ratio), qRound(size * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}
