// The drills at work: starting, asking, checking and moving on.
#include "drills/DrillLayout.h"
#include "drills/FourChoiceDrills.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/U_Main.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {
// A long word or reading gets a smaller face, so that the button shows all of it.
void fitText(QPushButton *button, int pixelSize)
{
    // Drives a drill from its menu item through each question. N18Click refuses pinyin units, an
    // unchosen lesson and a list shorter than two. It then hides the other study panels, starts
    // DrillEngine on the drill named by the item's caption and shows that drill's panel. present()
    // puts a question's prompt and answers on the panel and notes the entry asked, and caption()
    // asks DrillEngine for the next question. show() places the buttons, prompt and replay button
    // by drillLayout, and each drill is found in m_views by its enum value.
    QFont font = button->font();
    font.setPixelSize(pixelSize);
    // Each step is 4 pixels, re-measured against the width less 12; starting from 48, a reading
    // can shrink to 16.
    while (pixelSize > 16 &&
           QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - 12)
        font.setPixelSize(pixelSize -= 4);
    button->setFont(font);
}

const QString pinyinRefusal =
    QStringLiteral("汉语拼音，不包括在本练习中，请选择“同步学课文”进入汉语拼音的学习！\r"
                   "也可以选择课文（非汉语拼音）进行练习");
} // namespace

FourChoiceDrills::DrillView FourChoiceDrills::view(Drill drill) const
{
    // Indexed by the enum value, so m_views must be filled in Drill's order.
    return m_views[static_cast<int>(drill)];
}

const FourChoiceDrills::DrillView *FourChoiceDrills::visibleView() const
{
    // The order the program has always tested them in.
    for (Drill d : {Drill::tyrz, Drill::kyrz, Drill::kzry, Drill::tyby})
        if (m_views[static_cast<int>(d)].panel->isVisibleTo(&m_main))
            return &m_views[static_cast<int>(d)];
    // nullptr when no drill panel is visible; callers then do nothing.
    return nullptr;
}

DrillLists FourChoiceDrills::lists() const
{
    const SharedState &s = m_main.shared();
    // Unit and lesson give the record prefix, with the lesson padded to two digits: unit 3, lesson
    // 7 gives "lesson307".
    const QString prefix =
        QStringLiteral("lesson%1%2").arg(s.cur_unit).arg(s.cur_lesson, 2, 10, QLatin1Char('0'));
    const XmlDocument &doc = m_main.XMLRead;
    return {s.word_list.value_or(QStringList()), s.pinyin_list.value_or(QStringList()),
            [&doc, prefix](const QString &entry) {
                return recordLookup(doc, recordXPath(prefix, entry), QStringLiteral("PinYin1"))
                    .trimmed();
            }};
}

void FourChoiceDrills::N18Click(QObject *sender)
{
    Tfrm_Main &m = m_main;
    Dialogs &dialogs = m.services().dialogs;
    // Every refusal comes first, so that a refused drill leaves the toolbar as it was.
    if (m.pinyinUnitSelected()) {
        dialogs.information(QStringLiteral("Kelvano练习说明！"), pinyinRefusal);
        return;
    }
    if (!m.shared().lessonChosen()) {
        dialogs.information(QStringLiteral("Kelvano说明！"),
                            QStringLiteral("请通过左侧目录，先选择用于学习的具体课程！"));
        return;
    }
    const int n = static_cast<int>(m.shared().word_list.value_or(QStringList()).size());
    if (n < 2) {
        dialogs.information(QStringLiteral("Kelvano生字练习说明！"),
                            QStringLiteral("本课程中用于听写练习的字词数量少于2个！\r"
                                           "请选择其它课文进行相关字词的练习！"));
        return;
    }
    m.pressModeButton(m.TB_zclx);
    for (QAction *item : {m.N21, m.N19, m.N20, m.N18})
        item->setChecked(item == sender);
    m.leaveFor(ModeId::Drills);
    m.Flashbg->unload();
    m.pnl_lianxu->hide();
    m.pro_hanzi->hide();
    m.pnl_info->hide();
    m.Timer11->setProperty("tag", 0);
    m.pnlmain->hide();

    // A sender that is not a QAction, or a caption that names no drill, ends here with the study
    // area already hidden.
    auto *item = qobject_cast<QAction *>(sender);
    const QString caption = item ? item->text().trimmed() : QString();
    const std::pair<const char *, Drill> drills[] = {{"听发音认汉字", Drill::tyrz},
                                                     {"看拼音认汉字", Drill::kyrz},
                                                     {"看汉字认拼音", Drill::kzry},
                                                     {"听发音认拼音", Drill::tyby}};
    const auto it = std::find_if(std::begin(drills), std::end(drills), [&](const auto &d) {
        return caption == QString::fromUtf8(d.first);
    });
    if (it == std::end(drills))
        return;
    const Drill drill = it->second;

    m.pnl_lianxu->show();
    m.pnl_lianxu->raise();
    m.pro_hanzi->show();
    const bool continuous = chklianxu->isChecked();
    // The engine is started before the bar is set, since progress() reads its new position.
    const DrillQuestion first = m_engine.start(drill, continuous, lists());
    if (continuous) {
        m.pro_hanzi->hide();
    } else {
        m.pro_hanzi->setRange(0, n);
        m.pro_hanzi->setValue(m_engine.progress());
    }
    QWidget *panel = view(drill).panel;
    if (panel->isHidden())
        m.showStudyPanel(panel);
    present(drill, first);
    show(drill);
}

void FourChoiceDrills::present(Drill drill, const DrillQuestion &q)
{
    const DrillView v = view(drill);
    const SharedState &s = m_main.shared();
    // An invalid question leaves m_asked empty, which marks it as already picked, so no answer is
    // recorded for it.
    m_asked = q.valid ? s.word_list.value_or(QStringList()).value(s.cur_index) : QString();
    m_picked = m_asked.isEmpty();
    m_askedAt.start();
    if (drill == Drill::kyrz || drill == Drill::kzry) {
        // The prompt is put just above the panel's top edge, and Timer2Timer slides it in from
        // there.
        v.prompt->move(0, -v.prompt->height());
        v.prompt->setText(q.prompt);
        m_main.Timer2->start();
    } else if (drill == Drill::tyby) {
        v.prompt->setText(q.rightAnswer);
    }
    if (q.playsRecording)
        playRecording();
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = (*v.buttons)[i];
        b->setText(i < q.buttons.size() ? q.buttons.at(i) : QString());
        // Readings start at 48 pixels and words at 69; fitText shrinks them from there.
        fitText(b, answersAreReadings(drill) ? 48 : 69);
        // Buttons past the question's answers are emptied and hidden, so a two-answer question
        // shows two.
        b->setVisible(i < q.buttons.size());
    }
}

void FourChoiceDrills::caption(Drill drill)
{
    present(drill, m_engine.question(lists()));
}

void FourChoiceDrills::btn_tyrzcaption()
{
    caption(Drill::tyrz);
}
void FourChoiceDrills::btn_kyrzcaption()
{
    caption(Drill::kyrz);
}
void FourChoiceDrills::btn_tybycaption()
{
    caption(Drill::tyby);
}
void FourChoiceDrills::btn_kzrycaption()
{
    caption(Drill::kzry);
}

void FourChoiceDrills::show(Drill drill)
{
    const DrillView v = view(drill);
    const std::array<QPushButton *, 4> &buttons = *v.buttons;
    // Three or more answers get the four-button layout; with two, buttons 2 and 3 are hidden
    // below.
    const bool four = m_engine.current().buttons.size() > 2;
    // For the reading drills btn_tyby_read's size is still passed to drillLayout, but the replay
    // place it gives is not used.
    QToolButton *replay = drill == Drill::tyrz ? btn_tyrz_read : btn_tyby_read;
    const DrillPlacement p = drillLayout(drill, v.panel->size(), buttons[0]->size(), four,
                                         m_main.pnl_rszc->width(), replay->size());
    for (int i = 0; i < 4; ++i)
        buttons[i]->move(p.buttons[i]);
    if (!four) {
        buttons[2]->hide();
        buttons[3]->hide();
    }
    if (drill == Drill::kyrz || drill == Drill::kzry)
        v.prompt->resize(p.prompt);
    else
        replay->move(p.replay);
}

void FourChoiceDrills::btn_tyrzshow()
{
    show(Drill::tyrz);
}
void FourChoiceDrills::btn_kyrzshow()
{
    show(Drill::kyrz);
}
void FourChoiceDrills::btn_tybyshow()
{
    show(Drill::tyby);
}
void FourChoiceDrills::btn_kzryshow()
{
    show(Drill::kzry);
}

void FourChoiceDrills::relayout()
{
    // Only the visible drill is laid out again; with none shown this does nothing.
    if (const DrillView *v = visibleView())
        show(v->drill);
}
