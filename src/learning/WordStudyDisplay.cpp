/*
 * Paints the word-study page on a 576 by 304 stage scaled to fit the widget. Callers store values
 * with setVariable, which only buffers them. callFrame on _root, frame 0, copies the buffer into
 * the shown set and repaints, and paintEvent reads only that shown set. Three buttons sit at stage
 * positions that are refitted on every resize, and each emits command with its own name.
 */
#include "learning/WordStudyDisplay.h"

#include "shell/Fonts.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// Every rectangle in this file is in these stage units; stageTransform maps them to pixels.
constexpr int stageW = 576;
constexpr int stageH = 304;
// The writing box under the stroke-order view (the stage rule's entry box).
const QRectF writingBox(29, 73, 200, 199);
const QRectF hanziButton(250, 264, 96, 28);
const QRectF quickButton(354, 264, 96, 28);
const QRectF noSpeakButton(300, 158, 24, 24);

const QColor ink(0x5d, 0x40, 0x37);
const QColor accent(0xef, 0x6c, 0x00);

// Maps volumes "1" to "12" to a grade and term. Volume 5 gives index (5 - 1) / 2 = 2, which is 三,
// and an odd volume means 上册, so the name is 三年级上册. Anything out of range or not a number gives an
// empty name.
QString volumeName(const QString &book)
{
    static const QStringList grades{QStringLiteral("一"), QStringLiteral("二"),
                                    QStringLiteral("三"), QStringLiteral("四"),
                                    QStringLiteral("五"), QStringLiteral("六")};
    const int v = book.toInt();
    if (v < 1 || v > 12)
        return QString();
    return grades.at((v - 1) / 2) + QStringLiteral("年级") +
           (v % 2 ? QStringLiteral("上册") : QStringLiteral("下册"));
}

void drawTag(QPainter &p, const QRectF &box, const QString &text)
{
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::white);
    p.setFont(windowsFont(QStringLiteral("黑体"), 13, true));
    p.drawText(box, Qt::AlignCenter, text);
}

// A word on a rounded card; returns the card's right edge.
qreal drawChip(QPainter &p, qreal x, qreal y, const QString &word)
{
    const QFont font = windowsFont(QStringLiteral("楷体_GB2312"), 22);
    const qreal width = QFontMetricsF(font).horizontalAdvance(word) + 18;
    const QRectF box(x, y, width, 32);
    p.setPen(QPen(QColor(0xff, 0xcc, 0x80), 1.5));
    p.setBrush(QColor(0xff, 0xf3, 0xe0));
    p.drawRoundedRect(box, 8, 8);
    p.setPen(ink);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, word);
    return box.right();
}

void drawWritingBox(QPainter &p)
{
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 2));
    p.setBrush(Qt::white);
    p.drawRect(writingBox);
    QPen dash(QColor(0xef, 0x9a, 0x9a), 1, Qt::DashLine);
    p.setPen(dash);
    const QPointF c = writingBox.center();
    p.drawLine(QPointF(writingBox.left(), c.y()), QPointF(writingBox.right(), c.y()));
    p.drawLine(QPointF(c.x(), writingBox.top()), QPointF(c.x(), writingBox.bottom()));
    // The dashed centre lines and both diagonals make the practice grid.
    p.drawLine(writingBox.topLeft(), writingBox.bottomRight());
    p.drawLine(writingBox.topRight(), writingBox.bottomLeft());
}

} // namespace

WordStudyDisplay::WordStudyDisplay(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wordStudyDisplay"));
    // Each button's object name is its command string, which it emits with an empty argument when
    // clicked.
    const auto makeButton = [this](const QString &text, const char *command) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(command));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral(
            "QPushButton{background:#43a047;color:white;border:none;border-radius:8px;"
            "font-weight:bold}QPushButton:hover{background:#2e7d32}"));
        connect(b, &QPushButton::clicked, this,
                [this, command] { emit this->command(QString::fromLatin1(command), QString()); });
        return b;
    };
    btnhanzi = makeButton(QStringLiteral("听读音"), "btnhanzi");
    btnzcsj = makeButton(QStringLiteral("字词速记"), "btnzcsj");
    btnnospeak = makeButton(QStringLiteral("♪"), "btnnospeak");
    btnnospeak->setToolTip(QStringLiteral("组词、例句的发音"));
    // The recording button stays hidden until callFrame shows an entry of a volume above 4.
    btnnospeak->hide();
}

void WordStudyDisplay::setVariable(const QString &name, const QString &value)
{
    // A later value under the same name replaces the earlier one; nothing repaints yet.
    m_pending.insert(name, value);
    setOrder.append(name);
}

void WordStudyDisplay::callFrame(const QString &target, int frame)
{
    // Any other target or frame is ignored.
    if (target != QLatin1String("_root") || frame != 0)
        return;
    // m_pending is not emptied, so values that are not set again carry over to the next entry.
    m_shown = m_pending;
    // Compound words and sentences are recorded only for grades 1 and 2.
    btnnospeak->setVisible(m_shown.value(QStringLiteral("txt_book")).toInt() > 4);
    update();
}

void WordStudyDisplay::clear()
{
    m_pending.clear();
    m_shown.clear();
    btnnospeak->hide();
    update();
}

QTransform WordStudyDisplay::stageTransform() const
{
    // One scale serves both axes, and the stage is centred. A 1152 by 400 widget gives scale
    // min(2, 1.316) = 1.316, a stage 758 pixels wide, and (1152 - 758) / 2 = 197 pixels of margin
    // on each side.
    const qreal scale = std::min(qreal(width()) / stageW, qreal(height()) / stageH);
    QTransform t;
    t.translate((width() - stageW * scale) / 2, (height() - stageH * scale) / 2);
    t.scale(scale, scale);
    return t;
}

void WordStudyDisplay::placeButtons()
{
    const QTransform t = stageTransform();
    // With only translation and scaling, m11 is the scale; the button fonts follow it but never
    // drop below 9.
    const qreal scale = t.m11();
    btnhanzi->setGeometry(t.mapRect(hanziButton).toRect());
    btnzcsj->setGeometry(t.mapRect(quickButton).toRect());
    btnnospeak->setGeometry(t.mapRect(noSpeakButton).toRect());
    for (QPushButton *b : {btnhanzi, btnzcsj, btnnospeak}) {
        QFont f = windowsFont(QStringLiteral("黑体"), std::max(9, int(14 * scale)), true);
        b->setFont(f);
    }
}

void WordStudyDisplay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void WordStudyDisplay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0xe3, 0xf2, 0xfd));
    sky.setColorAt(1, QColor(0xe8, 0xf5, 0xe9));
    // The gradient fills the whole widget, including the margins left outside the stage.
    p.fillRect(rect(), sky);
    p.setTransform(stageTransform());

    // The page.
    p.setPen(QPen(QColor(0xff, 0xcc, 0x80), 2));
    p.setBrush(QColor(0xff, 0xfd, 0xf5));
    p.drawRoundedRect(QRectF(6, 6, 564, 292), 14, 14);
    // A rounded rectangle joined with a plain one over its lower half gives a band with rounded
    // top corners and square bottom corners; simplified() merges them into one outline.
    QPainterPath band;
    band.setFillRule(Qt::WindingFill);
    band.addRoundedRect(QRectF(6, 6, 564, 34), 14, 14);
    band.addRect(QRectF(6, 24, 564, 16));
    p.fillPath(band.simplified(), QColor(0xff, 0xb7, 0x4d));
    p.setPen(Qt::white);
    p.setFont(windowsFont(QStringLiteral("黑体"), 17, true));
    p.drawText(QRectF(22, 6, 300, 34), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("字词学习"));
    p.drawText(QRectF(250, 6, 304, 34), Qt::AlignVCenter | Qt::AlignRight,
               volumeName(m_shown.value(QStringLiteral("txt_book"))));

    // Readings over the writing box, the box itself under the stroke-order view.
    p.setPen(accent);
    p.setFont(windowsFont(QStringLiteral("宋体"), 18, true));
    p.drawText(QRectF(20, 44, 218, 28), Qt::AlignCenter,
               m_shown.value(QStringLiteral("txt_pinyinall")));
    drawWritingBox(p);

    // The entry, large, with its first reading.
    const QString entry = m_shown.value(QStringLiteral("txt_zi"));
    p.setPen(QColor(0xd8, 0x43, 0x15));
    p.setFont(windowsFont(QStringLiteral("宋体"), 20, true));
    p.drawText(QRectF(250, 44, 306, 26), Qt::AlignLeft | Qt::AlignVCenter,
               m_shown.value(QStringLiteral("txt_pinyin")));
    p.setPen(ink);
    // Entries longer than two characters drop from 72 to 52 so they fit the 306-wide box.
    const int entrySize = entry.size() > 2 ? 52 : 72;
    p.setFont(windowsFont(QStringLiteral("楷体_GB2312"), entrySize));
    p.drawText(QRectF(250, 68, 306, 82), Qt::AlignLeft | Qt::AlignVCenter, entry);

    // Compound words.
    drawTag(p, QRectF(250, 158, 44, 24), QStringLiteral("组词"));
    const int count = m_shown.value(QStringLiteral("str_ziimg")).toInt();
    // Chips start clear of the recording button when it shows, since its box ends at 324. At most
    // three words count. A chip is begun only while x is under 540, so the last one may run past
    // that point.
    qreal x = btnnospeak->isVisible() ? 332 : 302;
    for (int i = 1; i <= std::clamp(count, 0, 3); ++i) {
        const QString word = m_shown.value(QStringLiteral("txt_zuci%1").arg(i));
        if (!word.isEmpty() && x < 540)
            x = drawChip(p, x, 154, word) + 8;
    }

    // The sentence.
    drawTag(p, QRectF(250, 198, 44, 24), QStringLiteral("造句"));
    p.setPen(ink);
    p.setFont(windowsFont(QStringLiteral("楷体_GB2312"), 17));
    // The sentence wraps inside a 258 by 64 box.
    p.drawText(QRectF(302, 194, 258, 64), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               m_shown.value(QStringLiteral("txt_juzi")));
}
