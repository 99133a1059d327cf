// Kind 6: matching by drawing lines between a left and a right column.
#include "exams/PaperBuilder.h"
#include "exams/PaperWidgets.h"
#include "shell/Fonts.h"

#include <QPushButton>

namespace {
const QColor red(0xFF, 0x00, 0x00);
const QColor green(0x00, 0x80, 0x00);
} // namespace

int PaperBuilder::buildMatching(const TestQuestion &q, BuiltQuestion &b, int y)
{
    const Header h = header(q, b, y, W() - 50);
    auto *panel = new MatchingPanel(m_ctx.paper);
    panel->setObjectName(QStringLiteral("pnl%1").arg(b.control));
    const QString pairs = q.item[9].trimmed();
    const int rows = pairs.size() == 8 ? 4 : pairs.size() > 4 ? 3 : 2;

    // The items: left column at x 10, the right one 120 past the widest left item
    // (so that a long left item never runs under its partner).
    const QFont itemFont = textFont();
    int leftRight = 0;
    int top = 10;
    for (int row = 0; row < rows; ++row) {
        for (int side = 0; side < 2; ++side) {
            const int number = row * 2 + side + 1;
            const QString text = side == 0 ? QStringLiteral("\u3000\u3000(%1) ").arg(number)
                                           : QStringLiteral("(%1) ").arg(number);
            auto *label = new PaperClickLabel(text + q.item[size_t(number)], panel);
            label->setObjectName(QStringLiteral("lbl_pp%1_%2").arg(b.control).arg(number));
            label->setFont(itemFont);
            label->setTextColour(Qt::black);
            label->adjustSize();
            label->move(10, top);
            b.matchItems[size_t(number - 1)] = label;
            if (side == 0)
                leftRight = std::max(leftRight, label->x() + label->width());
        }
        top += b.matchItems[size_t(row * 2)]->height() + 28;
    }
    for (int row = 0; row < rows; ++row)
        b.matchItems[size_t(row * 2 + 1)]->move(leftRight + 120,
                                                b.matchItems[size_t(row * 2)]->y());
    PaperClickLabel *last = b.matchItems[size_t(rows * 2 - 2)];
    const int height = last->y() + last->height() + 20;

    int x = 0, width = W() - 20, panelTop = h.bottom + 10;
    if (!h.position.isEmpty()) {
        b.stem = panel;
        panel->resize(width, height);
        placeStem(q, b, h);
        x = panel->x();
        panelTop = panel->y();
        width = h.position == QStringLiteral("left") ? W() - x - 20 : W() - b.picture->width() - 40;
        if (h.position == QStringLiteral("bottom"))
            b.picture->move(b.picture->x(), panelTop + height + 10);
    }
    panel->setGeometry(x, panelTop, width, height);

    auto *clear = new QPushButton(QStringLiteral("重新连线"), panel);
    clear->setObjectName(QStringLiteral("btn_clear%1").arg(b.control));
    clear->setFont(windowsFont(QStringLiteral("仿宋_GB2312"), pixelsOf(16), true));
    setTextColour(clear, green);
    const PaperClickLabel *second = b.matchItems[1];
    clear->setGeometry(second->x() + second->width() + 80, (height - 42) / 2, 100, 42);
    b.clear = clear;

    GradableItem item;
    item.type = ItemType::Matching;
    item.question = b.control;
    item.expected = pairs;
    item.points = q.pointValue();
    item.rect = panel->geometry();
    const qsizetype index = addItem(item);
    ++markCount;
    auto matching = std::make_shared<Matching>();
    b.matching = matching;
    const auto labels = b.matchItems;
    auto paint = [labels, matching, rows] {
        for (int n = 1; n <= rows * 2; ++n)
            labels[size_t(n - 1)]->setTextColour(
                matching->item(n) == Matching::Item::Free ? Qt::black : red);
    };
    for (int n = 1; n <= rows * 2; ++n)
        connect(labels[size_t(n - 1)], &PaperClickLabel::clicked, this,
                [this, index, n, matching, labels, panel, paint] {
                    if (auto line = matching->click(items[index], n)) {
                        const QRect l = labels[size_t(line->first - 1)]->geometry();
                        const QRect r = labels[size_t(line->second - 1)]->geometry();
                        panel->addLine(
                            QLine(l.right() + 1, l.center().y(), r.left(), r.center().y()));
                    }
                    paint();
                });
    auto clearAll = [this, index, matching, panel, paint] {
        matching->clear(items[index]);
        panel->clearLines();
        paint();
    };
    connect(clear, &QPushButton::clicked, this, clearAll);
    clearAll();
    const int bottom = panel->y() + panel->height();
    const int gap = lesson() ? 40 : 20;
    return b.picture ? nextCursor(b, bottom, gap) : bottom + gap;
}
