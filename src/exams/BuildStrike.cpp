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
    // The row: text, word, word, text (and a second pair with its text).
    const int parts[] = {1, 2, 3, 4, 5, 6, 7};
    const int count = secondPair ? 7 : 4;
    auto *row = new QWidget(m_ctx.paper); // only to place the row as one stem
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    QList<QLabel *> labels;
    int x = 0, height = 0;
    const QFont rowFont = textFont();
    for (int i = 0; i < count; ++i) {
        const int part = parts[i];
        const bool word = part == 2 || part == 3 || part == 5 || part == 6;
        QLabel *label = word ? new PaperClickLabel(q.item[size_t(part)], m_ctx.paper)
                             : textLabel(q.item[size_t(part)], rowFont, Qt::black, m_ctx.paper);
        label->setFont(rowFont);
        if (word) {
            label->setObjectName(QStringLiteral("lbl_nr%1_%2").arg(part).arg(b.control));
            static_cast<PaperClickLabel *>(label)->setTextColour(maroon);
        }
        label->adjustSize();
        label->move(x, 0);
        x += label->width();
        height = std::max(height, label->height());
        labels.append(label);
    }
    row->resize(x, height);
    b.stem = row;
    placeStem(q, b, h);
    for (QLabel *label : labels)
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
            for (PaperClickLabel *l : {word, partner}) {
                QFont f = l->font();
                f.setStrikeOut(l == word);
                l->setFont(f);
            }
        });
    }
    const int bottom = row->y() + row->height();
    return nextCursor(b, bottom);
}
