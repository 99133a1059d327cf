// The settings menu and the periphery: voice prompts, the handwriting pad, skins,
// the test font size, the updater, and the timers that run once.
#include "platform/movie/MoviePlayer.h"
#include "shell/PadProtocol.h"
#include "shell/Panel.h"
#include "shell/Periphery.h"
#include "shell/Skins.h"
#include "shell/U_Main.h"
#include "shell/U_showWrite.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

// Ticks and bolds chosen, then unticks and unbolds the rest. A chosen not in items leaves every
// item unticked and plain.
void Tfrm_Main::tickOne(const QList<QAction *> &items, QAction *chosen)
{
    for (QAction *a : items) {
        a->setChecked(a == chosen);
        QFont f = a->font();
        f.setBold(a == chosen);
        a->setFont(f);
    }
}

QList<QAction *> Tfrm_Main::skinItems() const
{
    return {N4, N6, N41, N51, N61};
}

QList<QAction *> Tfrm_Main::sizeItems() const
{
    return {N9, N10, N8, N11, N12};
}

void Tfrm_Main::wireSettings()
{
    connect(N16, &QAction::triggered, this, [this] { N16Click(); });
    connect(N17, &QAction::triggered, this, [this] { N17Click(); });
    connect(N7, &QAction::triggered, this, [this] { N7Click(); });
    // The handlers tick the items themselves (a refused skin moves no tick).
    for (QAction *a : skinItems())
        connect(a, &QAction::triggered, this, [this, a] {
            // A checkable QAction has already toggled itself before triggered is emitted. Flipping
            // it back leaves the tick to the handler's tickOne.
            a->setChecked(!a->isChecked());
            N5Click(a);
        });
    for (QAction *a : sizeItems())
        connect(a, &QAction::triggered, this, [this, a] {
            a->setChecked(!a->isChecked());
            N12Click(a);
        });
    connect(tim_menu, &QTimer::timeout, this, [this] { tim_menuTimer(); });
    connect(tim_hand, &QTimer::timeout, this, [this] { tim_handTimer(); });
    connect(tim_autoupdate, &QTimer::timeout, this, [this] { tim_autoupdateTimer(); });
    // The pad ranks the characters of the volume being studied first.
    connect(tv_mulu, &QTreeWidget::currentItemChanged, this, [this] {
        // A volume of 0 or less sends nothing to the pad.
        if (m_state.cur_volume > 0)
            m_services.programs.sendTo(padlink::windowTitle, QStringLiteral("volume"),
                                       QString::number(m_state.cur_volume));
    });
}

void Tfrm_Main::N16Click()
{
    // The dialog appears only when the pad could not be started.
    if (!startHandPad(m_services))
        m_services.dialogs.information(
            QStringLiteral("手写板启动失败！"),
            QStringLiteral("没有找到软件中的手写板！\r\r可能是软件安装不完整或手写板被删除的原因"));
}

void Tfrm_Main::N17Click()
{
    if (windows.frm_showwrite)
        m_services.dialogs.showModal(*windows.frm_showwrite);
}

void Tfrm_Main::N5Click(QAction *sender)
{
    // A test counts as running if tbtest is down or any plugged-in mode holds the skin. A refusal
    // leaves the skin and the ticks unchanged.
    bool testRuns = tbtest->isChecked();
    for (const auto &[id, m] : m_modes)
        testRuns = testRuns || m->holdsSkin();
    if (testRuns) {
        m_services.dialogs.information(
            QStringLiteral("Kelvano说明！"),
            QStringLiteral("请先退出当前的测试内容，再进行皮肤的设置！"));
        return;
    }
    for (platform::MoviePlayer *player : flash_right)
        player->hide();
    // The hint holds the skin index 0 to 4, set in buildMenus in the same order as skins().
    setSkin(sender->property("hint").toString().toInt());
    tickOne(skinItems(), sender);
}

void Tfrm_Main::setSkin(int index)
{
    // When applySkin fails the window keeps its old colours; otherwise index must be valid for
    // skins().at.
    if (!applySkin(index))
        return;
    const Skin &skin = skins().at(index);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, skin.form);
    setPalette(pal);
    for (QWidget *area : {pnl_rszc, pnl_shijuan})
        static_cast<Panel *>(area)->setColor(skin.form);
    for (QFrame *line : {Shape1, Shape2}) {
        QPalette lp = line->palette();
        lp.setColor(QPalette::Window, skin.line);
        line->setPalette(lp);
    }
    TOBzhuanti->setStyleSheet(toolbarStyleSheet(skin));
    tv_mulu->setStyleSheet(treeStyleSheet(skin));
}

void Tfrm_Main::N12Click(QAction *sender)
{
    tickOne(sizeItems(), sender);
    // The item data sets the sizes. Choosing 20 gives title and text 20, and choice, check and
    // input 19; choosing 16 gives 16 and 15.
    const int t = sender->data().toInt();
    m_state.paper_title_size = t;
    m_state.paper_text_size = t;
    m_state.paper_choice_size = t - 1;
    m_state.paper_check_size = t - 1;
    m_state.paper_input_size = t - 1;
    // The new sizes are stored before the question, so Cancel still applies them to the next test;
    // OK rebuilds the running one.
    if (tbtest->isChecked() &&
        m_services.dialogs.okCancel(
            QStringLiteral("是否立即应用所选的试卷字体？"),
            QStringLiteral("当前正在进行每课测验，是否将试卷字体改动马上进行应用？\r\r点击确定，"
                           "将会应用本字体大小，但是会重新开始考试！\r\r点击取消，试卷字体会在本"
                           "次测验后，自动调整。")))
        tbtestClick(tbtest); // builds the test anew with the new sizes
}

void Tfrm_Main::N7Click()
{
    m_services.programs.open(m_services.paths.resolve(updaterProgram));
}

void Tfrm_Main::tim_menuTimer()
{
    // Stopped first so the timer acts once; fillPaperMenus may be empty and is then skipped.
    tim_menu->stop();
    if (fillPaperMenus)
        fillPaperMenus();
}

void Tfrm_Main::tim_handTimer()
{
    tim_hand->stop();
    m_state.hand_offer_pending = false;
    const QString answer = readHandSetting(m_services.paths);
    // The setting "-1" opens the pad settings dialog and "1" starts the pad; any other value does
    // nothing. The flag is cleared in every case.
    if (answer == QStringLiteral("-1")) {
        if (windows.frm_showwrite)
            m_services.dialogs.showModal(*windows.frm_showwrite);
    } else if (answer == QStringLiteral("1")) {
        startHandPad(m_services);
    }
}

void Tfrm_Main::tim_autoupdateTimer()
{
    tim_autoupdate->stop();
    // Without txtnew a one-line fallback list is written before the updater is opened.
    const QStringList lines =
        txtnew ? txtnew->toPlainText().split(QLatin1Char('\n')) : QStringList{QStringLiteral("1")};
    writeNewsFile(m_services.paths, lines);
    m_services.programs.open(m_services.paths.resolve(updaterProgram));
}
