// Kind 7: strike out the wrong word of each pair.
#include "exams/PaperBuilder.h"
#include "exams/PaperWidgets.h"

namespace {
const QColor maroon(0x80, 0x00, 0x00);
} // namespace

int PaperBuilder::buildStrike(const TestQuestion &q, BuiltQuestion &b, int y)
{
    const Header h = header(q, b, y, W() - 50);
    const QString strike = q.item[8].trimmed();
    const bool secondPair = strike.size() >= 2;
    // The row: text, word, word, text (and a second pair with its text). The two
    // words of a pair stand as choices: in brackets, apart, as printed papers
    // show them (沉甸（电 甸）甸); brackets the texts already have are not doubled.
    const int count = secondPair ? 7 : 4;
    auto *row = new QWidget(m_ctx.paper); // only to place the row as one stem
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    QList<QLabel *> labels; // the parts 1 to count, in order
    QList<QLabel *> all;    // with the brackets
    int x = 0, height = 0;
    const QFont rowFont = textFont();
    const int gap = std::max(4, rowFont.pixelSize() / 2);
    auto add = [&](QLabel *label) {
        label->setFont(rowFont);
        label->adjustSize();
        label->move(x, 0);
        x += label->width();
        height = std::max(height, label->height());
        all.append(label);
    };
    auto bracket = [&](const QString &text) {
        add(textLabel(text, rowFont, Qt::black, m_ctx.paper));
    };
    auto opens = [](const QString &t) {
        return t.endsWith(QStringLiteral("（")) || t.endsWith(QLatin1Char('('));
    };
    auto closes = [](const QString &t) {
        return t.startsWith(QStringLiteral("）")) || t.startsWith(QLatin1Char(')'));
    };
    for (int part = 1; part <= count; ++part) {
        const QString &text = q.item[size_t(part)];
        const bool word = part == 2 || part == 3 || part == 5 || part == 6;
        const bool firstWord = part == 2 || part == 5;
        if (firstWord && !opens(q.item[size_t(part - 1)]))
            bracket(QStringLiteral("（"));
        QLabel *label = word ? new PaperClickLabel(text, m_ctx.paper)
                             : textLabel(text, rowFont, Qt::black, m_ctx.paper);
        if (word) {
            label->setObjectName(QStringLiteral("lbl_nr%1_%2").arg(part).arg(b.control));
            static_cast<PaperClickLabel *>(label)->setTextColour(maroon);
        }
        if (part == 3 || part == 6)
            x += gap; // the two choices apart
        add(label);
        labels.append(label);
        if ((part == 3 || part == 6) && !closes(q.item[size_t(part + 1)]))
            bracket(QStringLiteral("）"));
    }
    row->resize(x, height);
    b.stem = row;
    placeStem(q, b, h);
    for (QLabel *label : all)
        label->move(row->x() + label->x(), row->y());

    // The words and their items: first word of a pair -2, second -3.
    const int pairs = secondPair ? 2 : 1;
    QList<qsizetype> indices;
    for (int w = 0; w < pairs * 2; ++w) {
        auto *word = static_cast<PaperClickLabel *>(labels[w < 2 ? 1 + w : 4 + (w - 2)]);
        b.words[size_t(w)] = word;
        GradableItem item;
        item.type = ItemType::StrikeWord;
        item.question = b.control;
        item.expected = QString::number(w + 1);
        item.toStrike = strike.contains(QChar(u'1' + w));
        item.points = q.pointValue();
        item.state = w % 2 == 0 ? answer::Missed : answer::Ungraded;
        item.rect = word->geometry();
        indices.append(addItem(item));
    }
    markCount += pairs;
    for (int w = 0; w < pairs * 2; ++w) {
        const qsizetype index = indices[w];
        items[index].partner = indices[w ^ 1];
        PaperClickLabel *word = b.words[size_t(w)];
        PaperClickLabel *partner = b.words[size_t(w ^ 1)];
        connect(word, &PaperClickLabel::clicked, this, [this, index, word, partner] {
            strikeWord(items, index);
            word->setStruck(true);
            partner->setStruck(false);
        });
    }
    const int bottom = row->y() + row->height();
    return nextCursor(b, bottom);
}
