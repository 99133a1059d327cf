#include "shell/ProgramStyle.h"

#include "shell/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>

namespace {

// A double chevron pointing right (or down), the toolbar's "more buttons" sign.
QIcon chevronIcon(bool down)
{
    return drawnIcon(16, [down](QPainter &p) {
        if (down)
            p.setTransform(QTransform(0, 1, 1, 0, 0, 0)); // mirror across the diagonal
        QPainterPath path;
        for (qreal x : {3.5, 8.5}) {
            path.moveTo(x, 4);
            path.lineTo(x + 4, 8);
            path.lineTo(x, 12);
        }
        p.setPen(QPen(QColor(0x1d, 0x35, 0x57), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    });
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return chevronIcon(false);
    case SP_ToolBarVerticalExtensionButton:
        return chevronIcon(true);
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        // Three fifths of the text's height: a 13-pixel dot beside 28-pixel words
        // is hard to hit and to see.
        if (widget)
            return std::max(base, widget->fontMetrics().height() * 3 / 5);
        return base;
    default:
        return base;
    }
}
