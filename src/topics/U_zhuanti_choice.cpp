/*
 * Builds the topic chooser and routes its clicks. It has two rows of three tiles (list, quiz,
 * game), one row per topic, a volume menu, and a scrolled pair list drawn over the whole window.
 * build lays the controls out once and wires each tile: a press plays a click sound, a click goes
 * to tileClick, and a hover moves the one shared lblmove highlight. FormResize re-places
 * everything from chooserPlaces on each resize. refresh, showEvent, FormResize, MenuItemClick and
 * tileClick return at once while m_topics is unset, so the empty start-up window does nothing.
 * Before a list, quiz or game opens, the topic and volume are pushed into the shared TopicState
 * through refresh.
 */
#include "topics/U_zhuanti_choice.h"

#include "shell/Fonts.h"
#include "shell/MenuIcons.h"
#include "shell/U_Main.h"
#include "topics/ClickLabel.h"
#include "topics/TopicLayout.h"
#include "topics/TopicPictures.h"
#include "topics/Topics.h"
#include "topics/UDDP.h"
#include "topics/U_jinfanci_study.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

namespace {

// Indexed by the topic number that tileClick takes, 0 then 1; the same index picks the heading
// ribbon picture and the caption row.
const QString topicNames[] = {topicAntonyms, topicSynonyms};
// Rows by topic and columns by action, so captionTexts[t][a] sits under tiles[t][a].
const char *const captionTexts[2][3] = {{"反义词列表", "综合训练", "对对碰"},
                                        {"近义词列表", "综合训练", "对对碰"}};
// Height of each caption label; chooserPlaces also gets it to place the caption rows.
constexpr int captionHeight = 30;

// The dotted separator across the window.
class DottedLine : public QFrame
{
public:
    explicit DottedLine(QWidget *parent) : QFrame(parent) { setObjectName(QStringLiteral("bev1")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // FormResize gives this frame a height of 5, so height() / 2 is 2 and the line falls on
        // lbl2's top edge, since the frame starts 2 pixels above it.
        p.setPen(QPen(fromWindowsColor(5066061), 1, Qt::DotLine));
        p.drawLine(0, height() / 2, width(), height() / 2);
    }
};

// Makes a label with a transparent background so the backdrop shows through; the colour is a
// style-sheet colour name.
QLabel *textLabel(const char *name, const QString &text, QWidget *parent, const QFont &font,
                  const QString &color)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; }").arg(color));
    return label;
}

// True only on a primary screen of at least 1600 by 1080, the size the background picture is drawn
// at; with no primary screen it is false.
bool largeScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->size().width() >= 1600 && screen->size().height() >= 1080;
}

} // namespace

Tfrm_zhuanti_choice::Tfrm_zhuanti_choice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_zhuanti_choice"));
    setWindowTitle(QStringLiteral("选择学习类型"));
    // Both clocks tick once a second but are not started here; showEvent and closeEvent stop them.
    for (QTimer **timer : {&Timer1, &Timer2}) {
        *timer = new QTimer(this);
        (*timer)->setInterval(1000);
    }
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
}

// Delegates to the empty constructor so the timers exist, then makes closing the chooser free it
// and all its children.
Tfrm_zhuanti_choice::Tfrm_zhuanti_choice(Topics &topics, QWidget *parent)
    : Tfrm_zhuanti_choice(parent)
{
    m_topics = &topics;
    setAttribute(Qt::WA_DeleteOnClose);
    build();
}

void Tfrm_zhuanti_choice::build()
{
    imgself = new QLabel(this);
    imgself->setObjectName(QStringLiteral("imgself"));
    imgself->setPixmap(topicBackground(QSize(1600, 1080)));
    // The background is stretched to the window only on a large screen; on a smaller one it stays
    // unscaled and is cut at the right and bottom, being pinned top-left.
    imgself->setScaledContents(largeScreen());
    imgself->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QFont heading = windowsFont(QStringLiteral("微软雅黑"), 24, true);
    for (int t = 0; t < 2; ++t) {
        // The references pick which member pair one loop pass fills; both headings start at (24,
        // 16), and FormResize later moves lbl2 down to its own row.
        QLabel *&backdrop = t == 0 ? Image1 : Image2;
        QLabel *&label = t == 0 ? lbl1 : lbl2;
        backdrop = new QLabel(this);
        backdrop->setObjectName(t == 0 ? QStringLiteral("Image1") : QStringLiteral("Image2"));
        backdrop->setPixmap(ribbonPicture(QSize(150, 48), t));
        backdrop->setGeometry(24, 16, 150, 48);
        label = textLabel(t == 0 ? "lbl1" : "lbl2", topicNames[t], this, heading,
                          QStringLiteral("white"));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(24, 16, 150, 48);
    }
    bev1 = new DottedLine(this);

    lblmove = new QLabel(this);
    lblmove->setObjectName(QStringLiteral("lblmove"));
    lblmove->setPixmap(hoverPicture());
    // One highlight is shared by all tiles and captions; it stays hidden until something is
    // hovered.
    lblmove->resize(tileWidth, tileHeight);
    lblmove->hide();

    const QFont captionFont = windowsFont(QStringLiteral("微软雅黑"), 19, true);
    for (int t = 0; t < 2; ++t)
        for (int a = 0; a < 3; ++a) {
            // Names run img1_1 to img2_3 and lbl1_1 to lbl2_3: topic t + 1, then action a + 1.
            const QByteArray tileName = QStringLiteral("img%1_%2").arg(t + 1).arg(a + 1).toLatin1();
            const QByteArray captionName =
                QStringLiteral("lbl%1_%2").arg(t + 1).arg(a + 1).toLatin1();
            auto *tile = new ClickLabel(tileName.constData(), this);
            tile->setPixmap(tilePicture(t, a));
            tile->resize(tileWidth, tileHeight);
            tile->setCursor(Qt::PointingHandCursor);
            tile->setToolTip(topicNames[t]);
            auto *caption = new ClickLabel(captionName.constData(), this);
            caption->setText(QString::fromUtf8(captionTexts[t][a]));
            caption->setFont(captionFont);
            caption->setStyleSheet(QStringLiteral("QLabel { color: #1E3A5F; }"));
            caption->setAlignment(Qt::AlignCenter);
            caption->resize(tileWidth, captionHeight);
            tiles[t][a] = tile;
            captions[t][a] = caption;
            // The sound plays on press, before the click that opens anything arrives.
            connect(tile, &ClickLabel::pressed, this, [this] {
                Services &s = m_topics->main().services();
                s.audio.play(ReadingSlot,
                             s.paths.resolve(QStringLiteral("DATA\\sndsoft\\click1.mp3")));
            });
            connect(tile, &ClickLabel::clicked, this, [this, t, a] { tileClick(t, a); });
            connect(tile, &ClickLabel::entered, this, [this, tile] { hoverOver(tile); });
            // For a caption the highlight is moved one tile height above the caption's own top.
            connect(caption, &ClickLabel::entered, this,
                    [this, caption] { hoverOver(caption, -tileHeight); });
            // Leaving either control hides the highlight; entering the next one shows it again at
            // the new place.
            for (ClickLabel *c : {tile, caption})
                connect(c, &ClickLabel::left, lblmove, &QWidget::hide);
        }

    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(ribbonPicture(QSize(150, 40), 2));
    lbltopic1 = new ClickLabel("lbltopic1", this);
    lbltopic1->setFont(windowsFont(QStringLiteral("微软雅黑"), 16, true));
    lbltopic1->setStyleSheet(QStringLiteral("QLabel { color: yellow; }"));
    lbltopic1->setAlignment(Qt::AlignCenter);
    lbltopic1->setCursor(Qt::PointingHandCursor);
    lbltopic1->setToolTip(QStringLiteral("点击我，可以更改年级"));
    lbltopic1->setGeometry(0, 16, 150, 40);
    // The ribbon takes the volume label's geometry so it lies behind it; FormResize keeps the two
    // together.
    Image4->setGeometry(lbltopic1->geometry());
    connect(lbltopic1, &ClickLabel::clicked, this, &Tfrm_zhuanti_choice::lbltopic1Click);

    popbook = new QMenu(this);
    popbook->setObjectName(QStringLiteral("popbook"));
    popbook->setFont(windowsFont(QStringLiteral("宋体"), 16));
    // One item per volume, 1 to 12. The number is captured for MenuItemClick, which checks the
    // range again.
    for (int v = 1; v <= 12; ++v) {
        QAction *item = popbook->addAction(volumeMenuCaption(v));
        item->setObjectName(QStringLiteral("MenuItem%1").arg(v));
        item->setData(v);
        item->setIcon(volumeIcon(v));
        connect(item, &QAction::triggered, this, [this, v] { MenuItemClick(v); });
    }
    // Built last, so the list view stacks above the tiles made earlier; openList raises it as
    // well.
    buildList();
}

void Tfrm_zhuanti_choice::buildList()
{
    sb_list = new QScrollArea(this);
    sb_list->setObjectName(QStringLiteral("sb_list"));
    sb_list->setFrameShape(QFrame::NoFrame);
    // Not resizable, because placeList sizes listPage itself to the listed rows.
    sb_list->setWidgetResizable(false);
    listPage = new QWidget;
    listPage->setObjectName(QStringLiteral("sb_list_page"));
    sb_list->setWidget(listPage);
    // Created first on the page, so the background lies beneath every label added later.
    img_sb_bg = new QLabel(listPage);
    img_sb_bg->setObjectName(QStringLiteral("img_sb_bg"));
    img_sb_bg->setScaledContents(true);
    img_list_bg = new QLabel(listPage);
    img_list_bg->setObjectName(QStringLiteral("img_list_bg"));
    img_list_bg->setPixmap(ribbonPicture(QSize(363, 93), 3));
    img_list_bg->setGeometry(0, 0, 363, 93);
    lbl_list_topic =
        textLabel("lbl_list_topic", QString(), listPage,
                  windowsFont(QStringLiteral("微软雅黑"), 27, true), QStringLiteral("white"));
    lbl_list_topic->setAlignment(Qt::AlignCenter);
    lbl_list_topic->setGeometry(0, 0, 364, 94);
    img_return = new ClickLabel("img_return", listPage);
    img_return->setPixmap(returnPicture());
    img_return->resize(img_return->sizeHint());
    img_return->setCursor(Qt::PointingHandCursor);
    connect(img_return, &ClickLabel::clicked, this, &Tfrm_zhuanti_choice::img_returnClick);
    img_print = new ClickLabel("img_print", listPage);
    img_print->resize(40, 40);
    // Hidden here; its click only scrolls the list back to the top.
    img_print->hide();
    connect(img_print, &ClickLabel::clicked, this, &Tfrm_zhuanti_choice::img_printClick);
    sb_list->hide();
}

void Tfrm_zhuanti_choice::refresh(const QString &topic)
{
    if (!m_topics)
        return;
    TopicState &s = m_topics->state();
    // The volume label is read from topicVolume, which MenuItemClick sets just before calling
    // here.
    lbltopic1->setText(volumeLabelCaption(s.topicVolume));
    s.refresh(topic);
    lbl_list_topic->setText(s.listTitle);
}

void Tfrm_zhuanti_choice::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_topics)
        return;
    // Fills the whole area of the parent it is embedded in.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // Showing the chooser again stops both clocks and hides the time panel, so no quiz or game
    // clock keeps running behind it.
    refresh(QString());
    Timer1->stop();
    Timer2->stop();
    m_topics->main().pnltime->hide();
}

void Tfrm_zhuanti_choice::closeEvent(QCloseEvent *event)
{
    Timer1->stop();
    Timer2->stop();
    QWidget::closeEvent(event);
}

void Tfrm_zhuanti_choice::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void Tfrm_zhuanti_choice::FormResize()
{
    if (!m_topics)
        return;
    const int W = width(), H = height();
    imgself->setGeometry(rect());
    // The tiles are about to move, so a highlight left at an old place is hidden.
    lblmove->hide();
    const ChooserPlaces p = chooserPlaces(W, H, captionHeight, lbltopic1->width());
    lbl2->move(lbl2->x(), p.lbl2Top);
    Image1->move(lbl1->pos());
    Image2->move(lbl2->pos());
    // Five pixels high from 2 above lbl2, which puts the dotted line exactly at lbl2's top.
    bev1->setGeometry(0, lbl2->y() - 2, W, 5);
    lbltopic1->move(p.volumeLeft, lbltopic1->y());
    Image4->move(lbltopic1->pos());
    for (int t = 0; t < 2; ++t)
        for (int a = 0; a < 3; ++a) {
            // Columns are tileStep apart, starting at tileLeft, in both rows.
            const int left = p.tileLeft + a * tileStep;
            tiles[t][a]->move(left, t == 0 ? p.row1Top : p.row2Top);
            captions[t][a]->move(left, t == 0 ? p.caption1Top : p.caption2Top);
        }
    // Only a visible list is re-placed here; openList places a new list itself.
    if (sb_list->isVisible())
        placeList();
}

void Tfrm_zhuanti_choice::placeList()
{
    sb_list->setGeometry(rect());
    // Lowest label bottom plus one row gap; with no labels it stays 0, and the page then takes the
    // viewport's height.
    int bottom = 0;
    for (QLabel *l : std::as_const(listLabels))
        bottom = std::max(bottom, l->geometry().bottom() + listRowGap);
    // The width the page will have beside the vertical scroll bar that a long
    // list brings (the viewport does not know it yet when the list is new: the
    // first list scrolled sideways by the bar's width).
    const QSize full = sb_list->maximumViewportSize();
    // For example, with a viewport 600 high and labels reaching 900, the scroll bar's width is
    // taken off the page width.
    const int bar = bottom > full.height()
                        ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sb_list)
                        : 0;
    const int W = full.width() - bar;
    // The return button sits 60 pixels from the right edge and is centred on the height of the
    // title ribbon.
    img_return->move(W - img_return->width() - 60,
                     (img_list_bg->height() - img_return->height()) / 2);
    img_print->move(img_return->x() - img_print->width() - 30, img_return->y());
    // The page is at least as wide as the viewport and as listLeft + 880, and at least as tall as
    // the viewport, so a short list still fills the window.
    listPage->resize(std::max(W, listLeft(width()) + 880), std::max(full.height(), bottom));
    img_sb_bg->setGeometry(listPage->rect());
    // Drawn at the page's size, so that a long list does not stretch the clouds.
    if (img_sb_bg->pixmap().size() != listPage->size())
        img_sb_bg->setPixmap(topicBackground(listPage->size()));
}

// The highlight is stacked under the control, so the tile or caption stays on top and still takes
// the click.
void Tfrm_zhuanti_choice::hoverOver(QWidget *control, int topOffset)
{
    lblmove->move(control->x(), control->y() + topOffset);
    lblmove->show();
    lblmove->stackUnder(control);
}

void Tfrm_zhuanti_choice::lbltopic1Click()
{
    // Opens the volume menu just below the label.
    popbook->popup(lbltopic1->mapToGlobal(QPoint(0, lbltopic1->height())));
}

void Tfrm_zhuanti_choice::MenuItemClick(int volume)
{
    // Volumes outside 1 to 12 are ignored and leave the state unchanged.
    if (!m_topics || volume < 1 || volume > 12)
        return;
    m_topics->state().topicVolume = volume;
    refresh(QString());
}

void Tfrm_zhuanti_choice::tileClick(int topic, int action)
{
    // Any action other than 0 or 1 opens the game.
    if (!m_topics || topic < 0 || topic > 1)
        return;
    const QString hint = topicNames[topic];
    // The list path leaves currentTopic to openList, which sets it itself.
    if (action == 0) {
        openList(hint);
        return;
    }
    m_topics->state().currentTopic = hint;
    refresh(hint);
    if (action == 1) {
        // The quiz replaces the chooser, which hides. The game opens above the chooser, which
        // stays shown behind it.
        Tfrm_jinfanci_study *quiz = m_topics->newQuiz();
        m_topics->main().pnltime->setText(QStringLiteral("计时开始"));
        quiz->show();
        hide();
    } else {
        TfrmDDP *game = m_topics->newGame();
        game->lbltopic->setText(hint + QStringLiteral("·对对碰"));
        game->show();
        game->raise();
    }
}

void Tfrm_zhuanti_choice::openList(const QString &topic)
{
    sb_list->setGeometry(rect());
    // The previous list's labels are deleted on each opening, so reopening never stacks two lists.
    qDeleteAll(listLabels);
    listLabels.clear();
    // The first row starts just under the title ribbon.
    int y = lbl_list_topic->y() + lbl_list_topic->height();
    m_topics->state().currentTopic = topic;
    refresh(topic);
    const std::optional<PairTable> table = tableOfTopic(topic);
    const QFont font = windowsFont(QStringLiteral("宋体"), 21, true);
    const int lineHeight = QFontMetrics(font).height();
    const int left = listLeft(width());
    // For a topic with no table, the range {0, -1} is used in place of the state's volume range.
    for (const QList<int> &row : listRows(table ? m_topics->state().range : VolumeRange{0, -1})) {
        int x = left;
        // Each pair gets two labels that meet at x + listLeftWidth: the first word aligned right,
        // the second aligned left.
        for (int entry : row) {
            QLabel *first = textLabel("", listFirstText(firstWord(*table, entry)), listPage, font,
                                      QStringLiteral("black"));
            first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            first->setGeometry(x, y, listLeftWidth, lineHeight);
            QLabel *second =
                textLabel("", secondWord(*table, entry), listPage, font, QStringLiteral("black"));
            second->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            second->setGeometry(x + listLeftWidth, y, listRightWidth, lineHeight);
            for (QLabel *l : {first, second}) {
                l->setCursor(Qt::PointingHandCursor);
                l->show();
                listLabels.append(l);
            }
            // The next pair in the row starts after both widths plus the gap between pairs.
            x += listLeftWidth + listRightWidth + listPairGap;
        }
        y += lineHeight + listRowGap;
    }
    sb_list->show();
    sb_list->raise();
    placeList();
    // Scrolls to the top only after placeList has sized the page for the new rows.
    sb_list->verticalScrollBar()->setValue(0);
}

void Tfrm_zhuanti_choice::img_returnClick()
{
    // Hiding the list shows the tiles behind it again; its labels stay until the next openList.
    sb_list->hide();
}

void Tfrm_zhuanti_choice::img_printClick()
{
    // This only brings the list back to its top.
    sb_list->verticalScrollBar()->setValue(0);
}
