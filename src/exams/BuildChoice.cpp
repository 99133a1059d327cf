// Kinds 2 to 5: single and multiple choice, options one under another or in a row.
#include "exams/PaperBuilder.h"
#include "exams/PaperWidgets.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {
const QColor green(0x00, 0x80, 0x00);
} // namespace

// The options of a choice question in its group; returns the group.
QWidget *PaperBuilder::makeOptions(const TestQuestion &q, BuiltQuestion &b, bool checkBoxes,
                                   bool inRow, QWidget *group, int optionWidth)
{
    const int points = checkBoxes ? m_ctx.fonts.check : m_ctx.fonts.choice;
    const QFont optionFont = font(points);
    const int px = optionFont.pixelSize();
    const int height = points + 18;
    const int count = checkBoxes ? 6 : 4;
    GradableItem item;
    item.type = ItemType::Choice;
    item.question = b.control;
    item.expected = checkBoxes ? q.item[8].trimmed() : q.item[6];
    item.points = q.pointValue();
    const qsizetype index = addItem(item);
    ++markCount;

    int x = inRow || checkBoxes ? 2 * px : 0;
    int top = 0;
    for (int k = 0; k < count; ++k) {
        const QString &text = q.item[size_t(k + 2)];
        if (k >= 2 && text.isEmpty())
            continue;
        const QString caption = QStringLiteral("(%1):").arg(QChar(u'A' + k)) + text;
        QAbstractButton *option =
            checkBoxes ? static_cast<QAbstractButton *>(new OptionButton<QCheckBox>(caption, group))
                       : new OptionButton<QRadioButton>(caption, group);
        option->setObjectName(QStringLiteral("opt%1_%2").arg(b.control).arg(QChar(u'A' + k)));
        option->setFont(optionFont);
        setTextColour(option, green);
        option->setProperty("letter", QString(QChar(u'A' + k)));
        option->setProperty("digit", QString(QChar(u'1' + k)));
        const int width = inRow ? px * int(caption.size()) : optionWidth - x;
        option->setGeometry(x, top, std::max(width, 1), height);
        if (inRow)
            x += width;
        else
            top += height + 10;
        b.options.append(option);
        connect(option, &QAbstractButton::clicked, this, [this, index, option] {
            GradableItem &it = items[index];
            if (qobject_cast<QRadioButton *>(option)) {
                chooseOption(it, option->property("letter").toString());
                return;
            }
            QString digits;
            for (QObject *child : option->parent()->children())
                if (auto *box = qobject_cast<QCheckBox *>(child); box && box->isChecked())
                    digits += box->property("digit").toString();
            std::sort(digits.begin(), digits.end());
            tickOptions(it, digits);
        });
    }
    return group;
}

int PaperBuilder::buildChoiceRow(const TestQuestion &q, BuiltQuestion &b, int y)
{
    const Header h = header(q, b, y, W() - 50);
    QLabel *stem = textLabel(q.item[1], textFont(), Qt::black, m_ctx.paper);
    b.stem = stem;
    stem->move(h.x0, h.bottom + 20);
    auto *group = new QWidget(m_ctx.paper);
    group->setObjectName(QStringLiteral("pnl%1").arg(b.control));
    const qsizetype index = items.size();
    makeOptions(q, b, q.kind == 5, true, group, 0);
    QAbstractButton *last = b.options.isEmpty() ? nullptr : b.options.last();
    const int right = last ? last->geometry().right() + 1 : 0;
    const int width = std::max(W() - 50, right + 10);
    group->setGeometry(lesson() ? 0 : 20, stem->y() + stem->height() + 20, width,
                       (last ? last->geometry().bottom() + 1 : 0) + 2);
    items[index].rect = group->geometry();
    return group->y() + group->height() + 40;
}

int PaperBuilder::buildChoiceColumn(const TestQuestion &q, BuiltQuestion &b, int y)
{
    const Header h = header(q, b, y, W() - 50);
    QLabel *stem = textLabel(q.item[1], textFont(), Qt::black, m_ctx.paper);
    b.stem = stem;
    placeStem(q, b, h);
    auto *group = new QWidget(m_ctx.paper);
    group->setObjectName(QStringLiteral("pnl%1").arg(b.control));
    const int gx = stem->x();
    const QString &pos = h.position;
    const int pw = b.picture ? b.picture->width() : 0;
    int width = 0;
    if (pos == QStringLiteral("left"))
        width = q.kind == 2 ? W() - pw - gx : W() - pw;
    else if (pos == QStringLiteral("right"))
        width = b.picture->x() - gx;
    else
        width = q.kind == 2 ? W() - gx - 30 : W() - 50;
    width = std::max(width, stem->width());
    const bool below =
        pos == QStringLiteral("bottom") ||
        (!pos.isEmpty() && pos != QStringLiteral("left") && pos != QStringLiteral("right"));
    const int top =
        below ? b.picture->y() + b.picture->height() + 10 : stem->y() + stem->height() + 10;
    const qsizetype index = items.size();
    makeOptions(q, b, q.kind == 3, false, group, width);
    QAbstractButton *last = b.options.isEmpty() ? nullptr : b.options.last();
    group->setGeometry(gx, top, width, (last ? last->geometry().bottom() + 1 : 0) + 2);
    items[index].rect = group->geometry();
    return nextCursor(b, group->y() + group->height());
}
