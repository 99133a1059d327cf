/*
 * Drives word study from a strip of entry buttons in pnl_zc. The constructor builds eight hidden
 * entry buttons and two paging arrows, and lays a WordStudyDisplay over the movie area, passing
 * its commands to Flashbg's player. An event filter keeps that display at the movie area's size
 * and visible while the strip is. enter refuses pinyin units; otherwise it fills the strip and
 * opens its first entry. An entry click stores the entry in the shared state, reads its record,
 * hands the values to the display, and starts its stroke-order movie and recording.
 */
#include "learning/WordStudy.h"

#include "content/CatalogReader.h"
#include "content/UReadXML.h"
#include "learning/WordStudyDisplay.h"
#include "learning/WordStudyRules.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/Fonts.h"
#include "shell/Icons.h"
#include "shell/Layout.h"
#include "shell/U_Main.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {
// The box the stroke-order view takes when word study starts.
constexpr StageBox entryStrokeBox{29, 73, 200, 199};
// Caption of refuse's message and of the last-group notice.
const QString wordStudyCaption = QStringLiteral("字词学习说明！");

// The paging buttons' picture: a plump orange arrow, drawn for the screen's pixels.
QIcon arrowIcon(bool back)
{
    return drawnIcon(36, [back](QPainter &p) {
        if (back)
            p.setTransform(QTransform(-1, 0, 0, 1, 36, 0));
        QPainterPath arrow;
        arrow.moveTo(6, 14);
        arrow.lineTo(18, 14);
        arrow.lineTo(18, 6);
        arrow.lineTo(31, 18);
        arrow.lineTo(18, 30);
        arrow.lineTo(18, 22);
        arrow.lineTo(6, 22);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(0xef, 0x6c, 0x00), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xff, 0xa7, 0x26));
        p.drawPath(arrow);
    });
}
} // namespace

WordStudy::WordStudy(Tfrm_Main &main) : m_main{main}
{
    QWidget *strip = main.pnl_zc;
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, fromWindowsColor(244864));
    strip->setPalette(palette);
    // One style for the whole strip: a style of its own per button would cost the
    // start-up a style object each.
    strip->setStyleSheet(QStringLiteral(
        "QPushButton{background:#fffdf5;color:#4e342e;border:2px solid #ffb74d;"
        "border-radius:10px}QPushButton:hover{background:#fff3e0;border-color:#ef6c00}"));
    // All eight buttons start hidden as 68-pixel squares, 12 pixels down; btn_zcshow picks which
    // ones show and placeStrip sets their x. Each click hands over its own button, whose caption
    // names the entry.
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(strip);
        b->setObjectName(QStringLiteral("btn_zc_%1").arg(i + 1));
        b->setGeometry(0, 12, 68, 68);
        b->setFont(windowsFont(QStringLiteral("楷体_GB2312"), 24));
        b->setCursor(Qt::PointingHandCursor);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, b] { btn_zc_1Click(b); });
        btn_zc[i] = b;
    }
    const auto paging = [&](const char *name, const QString &hint, bool back) {
        auto *b = new QPushButton(strip);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setGeometry(0, 12, 68, 68);
        b->setIcon(arrowIcon(back));
        b->setIconSize(QSize(36, 36));
        b->setCursor(Qt::PointingHandCursor);
        b->hide();
        return b;
    };
    btn_zc_pre = paging("btn_zc_pre", QStringLiteral("上一组"), true);
    btn_zc_next = paging("btn_zc_next", QStringLiteral("下一组"), false);
    connect(btn_zc_pre, &QPushButton::clicked, this, &WordStudy::btn_zc_preClick);
    connect(btn_zc_next, &QPushButton::clicked, this, &WordStudy::btn_zc_nextClick);

    // An entry without a stroke-order movie leaves a white writing box.
    QPalette white = main.FlashPlay_Main->palette();
    white.setColor(QPalette::Window, Qt::white);
    main.FlashPlay_Main->setPalette(white);

    // The display lies on the movie area and is shown while the strip is.
    display = new WordStudyDisplay(main.Flashbg);
    display->setGeometry(main.Flashbg->rect());
    display->setVisible(!strip->isHidden());
    // The display's button commands go straight to the movie player of the movie area.
    connect(display, &WordStudyDisplay::command, main.Flashbg, &platform::MoviePlayer::command);
    main.Flashbg->installEventFilter(this);
    strip->installEventFilter(this);
}

bool WordStudy::eventFilter(QObject *watched, QEvent *event)
{
    // Only two events matter here. A resize of the movie area refits the display. A show or hide
    // of the strip to its parent makes the display follow the strip's explicit hidden flag, not
    // whether the strip is on screen. Every event is passed on unchanged.
    if (watched == m_main.Flashbg && event->type() == QEvent::Resize)
        display->setGeometry(m_main.Flashbg->rect());
    if (watched == m_main.pnl_zc &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        display->setVisible(!m_main.pnl_zc->isHidden());
    return QObject::eventFilter(watched, event);
}

void WordStudy::refuse()
{
    Tfrm_Main &w = m_main;
    w.services().dialogs.information(wordStudyCaption,
                                     QStringLiteral("汉语拼音没有相应的字词学习内容！"));
    // The toolbar shows again the mode that keeps the study area.
    const auto *test = w.pnl_rszc->findChild<QWidget *>(QStringLiteral("frm_mkcy"));
    // When the study panel and its strip are both shown, no branch applies and the toolbar stays
    // as it is.
    if (test && test->isVisible())
        w.pressModeButton(w.tbtest);
    else if (!w.pnlrszc->isHidden() && w.pnl_zc->isHidden())
        w.pressModeButton(w.TBlesson);
    else if (w.pnlrszc->isHidden())
        w.tb_zcxx->setChecked(false);
}

void WordStudy::enter(QObject *)
{
    Tfrm_Main &w = m_main;
    // The pinyin check comes before tb_zcxx is pressed, so a refused entry never takes the mode.
    if (w.pinyinUnitSelected()) {
        refuse();
        return;
    }
    w.pressModeButton(w.tb_zcxx);
    w.leaveFor(ModeId::WordStudy);
    if (w.pnlrszc->isHidden()) {
        w.showStudyPanel(w.pnlrszc);
        w.pnl_zc->show();
        w.FlashPlay_Main->show();
    }
    if (w.selectedIsLesson()) {
        // The display takes the place of the word-study movie.
        w.Flashbg->unload();
        w.FlashPlay_Main->show();
        w.pnl_zc->show();
        btn_zcshow();
        // Opens the first entry at once; btn_zcshow has just given that button the first caption.
        btn_zc_1Click(btn_zc[0]);
    }
    // placeOnStage scales the fixed entry box to the movie area's size; adding Flashbg's position
    // lines FlashPlay_Main up over it.
    const QRect box = placeOnStage(w.Flashbg->width(), w.Flashbg->height(), entryStrokeBox);
    w.FlashPlay_Main->setGeometry(box.translated(w.Flashbg->pos()));
    w.FlashPlay_Main->raise();
    w.FlashPlay_Main->setFocus();
    w.Flashbg->setFocus();
}

void WordStudy::btn_zcshow()
{
    // An unset word list is treated as an empty one.
    const QStringList entries = m_main.shared().word_list.value_or(QStringList());
    const StripLayout layout = stripLayout(entries.size(), m_main.pnl_zc->width(), m_main.width());
    for (int i = 0; i < 8; ++i) {
        QPushButton *b = btn_zc[i];
        // Captions change only on shown buttons; hidden ones keep theirs.
        if (i < layout.shown)
            b->setText(entries.at(i));
        b->setVisible(i < layout.shown);
    }
    btn_zc_pre->setVisible(layout.paging);
    btn_zc_next->setVisible(layout.paging);
    placeStrip();
}

void WordStudy::placeStrip()
{
    // Recomputes the same layout from the entry count but only moves buttons and leaves their
    // captions alone, which is how the current group survives a splitter move.
    const int n = int(m_main.shared().word_list.value_or(QStringList()).size());
    const StripLayout layout = stripLayout(n, m_main.pnl_zc->width(), m_main.width());
    for (int i = 0; i < layout.shown && i < 8; ++i)
        btn_zc[i]->move(layout.left[i], 12);
    btn_zc_pre->move(layout.preLeft, 12);
    btn_zc_next->move(layout.nextLeft, 12);
}

QString WordStudy::lookup(const QString &attribute) const
{
    const SharedState &s = m_main.shared();
    // Reads the record of the current entry (cur_char) in the current unit and lesson, so cur_char
    // must be set first.
    const QString path = recordXPath(lessonPrefix(s.cur_unit, s.cur_lesson), s.cur_char);
    return recordLookup(m_main.XMLRead, path, attribute).trimmed();
}

void WordStudy::btn_zc_1Click(QPushButton *sender)
{
    Tfrm_Main &w = m_main;
    SharedState &s = w.shared();
    Services &services = w.services();
    // cur_char is set before any lookup because every lookup keys on it; the first reading also
    // becomes cur_pinyin, which names the recording below.
    s.cur_char = sender->text().trimmed();
    s.cur_pinyin = lookup(QStringLiteral("PinYin1"));
    // For a pinyin unit the display is emptied and no movie or sound starts.
    if (w.pinyinUnitSelected()) {
        display->clear();
        return;
    }
    const CompoundWords words =
        arrangeCompoundWords(lookup(QStringLiteral("ZuCi1")), lookup(QStringLiteral("ZuCi2")),
                             lookup(QStringLiteral("ZuCi3")));
    const QString readings = allReadingsText(s.cur_pinyin, lookup(QStringLiteral("PinYin2")),
                                             lookup(QStringLiteral("PinYin3")));
    const QString sentence = lookup(QStringLiteral("ZaoJu"));
    const std::pair<const char *, QString> values[] = {
        {"str_ziimg", words.count},
        {"txt_pinyin", s.cur_pinyin},
        {"txt_pinyinall", readings},
        {"txt_zi", s.cur_char},
        {"txt_book", QString::number(s.cur_volume)},
        {"txt_zuci1", words.w1},
        {"txt_zuci2", words.w2},
        {"txt_zuci3", words.w3},
        {"txt_juzi", sentence},
        {"str_path", QStringLiteral("file:///") + s.flash_base_url + QStringLiteral("Data/")},
    };
    // The values wait in the display until callFrame on _root, frame 0, shows them all at once.
    for (const auto &[name, value] : values)
        display->setVariable(QString::fromLatin1(name), value);
    display->callFrame(QStringLiteral("_root"), 0);

    // The stroke-order movie is named after the entry.
    w.FlashPlay_Main->setMovie(services.paths.existing(QStringLiteral("DATA\\hzbs\\") + s.cur_char +
                                                       QStringLiteral(".swf")));
    w.FlashPlay_Main->gotoFrame(0);
    w.FlashPlay_Main->play();

    // The previous recording is freed first; an entry without a reading stays silent.
    w.freeAudio(SoundSlot);
    if (!s.cur_pinyin.isEmpty())
        services.audio.play(SoundSlot,
                            services.paths.resolve(QStringLiteral("DATA\\sound\\") + s.cur_pinyin +
                                                   QStringLiteral(".mp3")));
}

void WordStudy::showGroupForward(int group)
{
    // Button 0 always takes the group's first caption. The others are hidden, then shown again up
    // to the first empty caption, so a short group leaves its tail hidden.
    const auto captions = groupCaptions(m_main.shared().word_list.value_or(QStringList()), group);
    btn_zc[0]->setText(captions[0]);
    for (int i = 1; i < 8; ++i)
        btn_zc[i]->hide();
    for (int i = 1; i < 8 && !captions[i].isEmpty(); ++i) {
        btn_zc[i]->setText(captions[i]);
        btn_zc[i]->show();
    }
}

void WordStudy::showGroupBack(int group)
{
    // Going back shows all eight buttons, whatever their captions.
    const auto captions = groupCaptions(m_main.shared().word_list.value_or(QStringList()), group);
    for (int i = 0; i < 8; ++i) {
        btn_zc[i]->setText(captions[i]);
        btn_zc[i]->show();
    }
}

void WordStudy::btn_zc_nextClick()
{
    // The current group is found from the first button's caption; a step that is neither a message
    // nor a group does nothing.
    const PageStep step =
        nextGroup(m_main.shared().word_list.value_or(QStringList()), btn_zc[0]->text());
    if (step.kind == PageStep::Message)
        m_main.services().dialogs.information(wordStudyCaption,
                                              QStringLiteral("当前已经是最后一组！"));
    else if (step.kind == PageStep::Group)
        showGroupForward(step.group);
}

void WordStudy::btn_zc_preClick()
{
    // Works like the forward step, with its own message and with showGroupBack.
    const PageStep step =
        previousGroup(m_main.shared().word_list.value_or(QStringList()), btn_zc[0]->text());
    if (step.kind == PageStep::Message)
        m_main.services().dialogs.information(QStringLiteral("生字学习说明！"),
                                              QStringLiteral("当前已经是第一组！"));
    else if (step.kind == PageStep::Group)
        showGroupBack(step.group);
}
