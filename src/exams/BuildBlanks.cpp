// Kinds 1, 9, 10, 13, 15 and 16: fields or true/false lists laid over the stem.
#include "exams/PaperBuilder.h"
#include "exams/PaperWidgets.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QColor green(0x00, 0x80, 0x00);

} // namespace

int PaperBuilder::buildBlanks(const TestQuestion &q, BuiltQuestion &b, int y)
{
    const Header h = header(q, b, y, W() - 50);
    const bool underline = q.kind == 13 || q.kind == 16;
    const QStringList answers{q.item[2], q.item[3], q.item[4], q.item[5]};
    // Every field as wide as its marker, every bracket wide enough for its answer,
    // and a cell after each marker for its result mark.
    const QString text =
        roomForMarks(underline ? q.item[1] : widenBrackets(q.item[1], answers), underline);
    auto *stem = new StemLabel(text, textFont(), m_ctx.paper);
    stem->setObjectName(QStringLiteral("lbl_pnl%1").arg(b.control));
    b.stem = stem;
    placeStem(q, b, h);

    const BlankScan scan = underline ? scanUnderlineBlanks(text, answers) : scanBracketBlanks(text);
    b.cells = placeBlanks(q.kind, scan, rowCells(text));
    const int c = stem->cell();
    const bool open = q.kind == 15 || q.kind == 16;
    const QFont inputFont = font(m_ctx.fonts.input);

    for (int k = 0; k < 4; ++k) {
        const QString &expected = answers[k];
        const int next = k + 1 < scan.count ? scan.p[size_t(k + 1)] : -1;
        const int cells = markerCells(text, scan.p[size_t(k)], next, underline);
        GradableItem item;
        item.question = b.control;
        item.expected = expected;
        item.shown = k < scan.count;
        QWidget *control = nullptr;
        if (q.kind == 10) {
            item.type = ItemType::TrueFalse;
            control = new MarkList(inputFont, green, m_ctx.paper);
        } else {
            item.type = open ? ItemType::OpenBlank : ItemType::Blank;
            item.exact = lesson();
            control = new BlankField(inputFont, m_ctx.paper);
        }
        control->setObjectName(QStringLiteral("txt%1_%2").arg(b.control).arg(k + 1));
        if (item.shown) {
            const BlankCell cell = b.cells[k];
            const int row = q.kind == 9 ? 1 : cell.row;
            const int top = stem->y() + stem->rowTop(row) + (q.kind == 9 ? 2 : 0);
            const int left = stem->columnX(row, cell.column);
            control->setGeometry(stem->x() + left, top,
                                 stem->columnX(row, cell.column + cells) - left, c);
            const int mark = markColumn(text, scan.p[size_t(k)], cell.column, cells, underline);
            const int markLeft = stem->columnX(row, mark);
            item.markPlace =
                QRect(stem->x() + markLeft, top, stem->columnX(row, mark + 1) - markLeft, c);
            item.state = open ? answer::Verify : answer::Wrong;
            item.points = open ? 0 : q.pointValue();
            ++markCount;
        }
        control->setVisible(item.shown);
        item.rect = control->geometry();
        const qsizetype index = addItem(item);
        b.blanks[size_t(k)] = control;
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            connect(list, &QComboBox::currentIndexChanged, this,
                    [this, index, list] { chooseMark(items[index], list->currentText()); });
        } else if (!open) {
            auto *field = static_cast<QLineEdit *>(control);
            connect(field, &QLineEdit::textChanged, this,
                    [this, index](const QString &text) { typeAnswer(items[index], text); });
        }
    }
    return nextCursor(b, stem->y() + stem->height());
}
