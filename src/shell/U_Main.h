#pragma once
// The main window: catalog tree, toolbar of study modes, right-hand area with one
// panel per mode, status bar, the mode timers and the shared window state.
#include "content/UReadXML.h"
#include "shell/SecondaryWindows.h"
#include "shell/Services.h"
#include "shell/SharedState.h"
#include "shell/StudyMode.h"

#include <QMainWindow>
#include <QPointer>
#include <QTranslator>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace platform {
class MoviePlayer;
}

// The product's web page, opened by the " 网  站 " button: a page that travels with
// the data folder (what the program is, help for parents, the content's sources),
// so that it opens without a network.
inline const QString productWebPage = QStringLiteral("Data\\web\\index.html");

class Tfrm_Main : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the window and runs the start-up (FormCreate).
    explicit Tfrm_Main(Services &services, QWidget *parent = nullptr);
    ~Tfrm_Main() override;

    Services &services() const { return m_services; }
    SharedState &shared() { return m_state; }
    const SharedState &shared() const { return m_state; }
    // The windows created after this one; set by whoever creates them.
    SecondaryWindows windows;

    // Plug a mode in: its entry handler then runs instead of the built-in switching.
    void installMode(ModeId id, std::unique_ptr<StudyMode> mode);
    // The invisible update memo: nothing shows it, so the start-up makes it after
    // the first paint, with the secondary windows. Once only.
    void buildHiddenMemo();
    StudyMode *mode(ModeId id) const;

    // --- start-up, frame and closing
    void FormShow();
    void FormResize();
    // False while the comprehensive test is shown: that test is closed instead.
    bool FormCloseQuery();
    void FormClose();
    void tb_zcxxMouseEnter(QToolButton *sender);
    void ToolButton1Click();

    // --- catalog
    void fillCatalog();
    void tv_muluChange(QTreeWidgetItem *node = nullptr);
    bool selectedIsLesson() const;
    // The selected node's parent is the pinyin unit "汉语拼音".
    bool pinyinUnitSelected() const;

    // --- mode entries (toolbar buttons and menu items)
    void TBlessonClick(QObject *sender = nullptr);
    void tb_zcxxClick(QObject *sender = nullptr);
    void tbtestClick(QObject *sender = nullptr);
    // The per-lesson test's refusals and the leaving of the other modes (tbtest
    // down, timers stopped, the clock hidden); false when it refuses.
    bool prepareLessonTest();
    void tb_zcsjClick(QObject *sender = nullptr);
    void N18Click(QObject *sender);
    void TB_listenAndWriteClick(QObject *sender = nullptr);
    void tb_zxxxClick(QObject *sender = nullptr);
    void mnu_ceshiclickClick(QObject *sender = nullptr);
    void MenuItem12Click(QObject *sender = nullptr);

    // --- settings menu and periphery
    void N16Click();                // open the handwriting pad
    void N17Click();                // the pad's start-up window
    void N5Click(QAction *sender);  // a skin
    void N12Click(QAction *sender); // a test font size
    void N7Click();                 // the updater
    void tim_menuTimer();
    void tim_handTimer();
    void tim_autoupdateTimer();
    // The skin at this position of the list of looks, for the whole program.
    void setSkin(int index);
    QList<QAction *> skinItems() const;
    QList<QAction *> sizeItems() const;
    // Tick the chosen item of a group and mark it bold; the others unticked, plain.
    static void tickOne(const QList<QAction *> &items, QAction *chosen);
    // Fills the test-paper sub-menus; run once by tim_menu's tick.
    std::function<void()> fillPaperMenus;

    // --- mode switching helpers
    QList<QToolButton *> modeButtons() const;
    // Show this mode button down and every other mode button up.
    void pressModeButton(QToolButton *button);
    void raiseModeButtons(std::initializer_list<QToolButton *> buttons);
    // One row of the table of mode entries: what an entry makes leave.
    struct ModeEntry
    {
        ModeId entry;
        QList<ModeId> leaving;   // modes whose windows, clocks and sounds go
        QList<QTimer *> stopped; // this window's timers stopped
        QList<AudioSlot> freed;  // sound slots let go
    };
    // The table, one row per entry, in one place (U_Main_modes.cpp).
    QList<ModeEntry> modeEntries() const;
    // The other modes leave as entry's row says: their windows hidden, the
    // timers stopped, the sounds freed.
    void leaveFor(ModeId entry);
    // That mode, when plugged in, leaves.
    void leaveMode(ModeId id);
    void stopTimers(std::initializer_list<QTimer *> timers);
    void freeAudio(AudioSlot slot);
    // The panels of the right-hand area that show a mode.
    QList<QWidget *> studyPanels() const;
    QList<QWidget *> drillPanels() const;
    // Hide every study panel except keep; show keep.
    void showStudyPanel(QWidget *keep);
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);

    // --- controls, named as the program's forms name them
    QToolBar *TOBzhuanti{};
    QToolButton *TBlesson{}, *tb_zcxx{}, *tbtest{}, *tb_zcsj{}, *TB_zclx{}, *TB_listenAndWrite{},
        *tb_zxxx{}, *ToolButton5{}, *TB_Szb{}, *ToolButton3{}, *ToolButton1{};
    QMenu *popzclx{}, *pop_ceshi{}, *popshengzi{}, *popset{}, *popsize{};
    QAction *N21{}, *N19{}, *N20{}, *N18{};
    QList<QAction *> ceshiVolumeItems, shengziItems;
    QAction *N1{}, *N15{}, *N16{}, *N17{}, *N3{}, *N4{}, *N6{}, *N41{}, *N51{}, *N61{};
    QAction *N9{}, *N10{}, *N8{}, *N11{}, *N12{}, *N7{};

    QFrame *Shape1{}, *Shape2{};
    QTreeWidget *tv_mulu{};
    QSplitter *Splitter1{};
    QWidget *pnl_rszc{};
    QWidget *pnl_info{};
    QLabel *lblinfo{}, *Label7{};
    QWidget *pnlrszc{}, *pnl_zc{};
    platform::MoviePlayer *Flashbg{}, *FlashPlay_Main{};
    QWidget *pnlmain{};
    QWidget *pnl_tyrz{}, *pnl_kyrz{}, *pnl_tyby{}, *pnl_kzry{}, *pnl_wnnx{};
    std::array<platform::MoviePlayer *, 4> flash_right{};
    platform::MoviePlayer *flash_laba{};
    QWidget *pnl_lianxu{};
    QProgressBar *pro_hanzi{};
    QWidget *pnl_shijuan{};
    QLabel *pnltime{};
    QPlainTextEdit *txtnew{}; // made with the secondary windows (buildHiddenMemo)
    std::array<QLabel *, 3> sb_panels{};

    QTimer *Timer1{}, *Timer2{}, *tim_tx{}, *Timer4{}, *Timer11{}, *Timer21{}, *tim_menu{},
        *tim_hand{}, *tim_autoupdate{};

    XmlDocument XMLTree; // the catalog
    XmlDocument XMLRead; // the character data of the current volume
    // Puts the texts of the widget library (standard dialogs, print preview) into
    // Chinese while it is installed; null when the data folder asks for no
    // localisation or the translations are not there.
    std::unique_ptr<QTranslator> cxLocalizer1;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void startLocalizer();
    void buildFrame();
    void buildToolbar();
    void buildMenus();
    void buildRightArea();
    void buildStatusBar();
    void buildTimers();
    void wireSettings();
    QToolButton *addButton(const char *name, const QString &caption, const QString &hint);
    void wireModeButton(QToolButton *button, void (Tfrm_Main::*handler)(QObject *));
    bool runMode(ModeId id, QObject *sender);
    bool refuseLessonMode(const QString &pinyinCaption, const QString &pinyinText,
                          const QString &noLessonCaption, int minimumWords);
    void redispatch(bool lessonSelected);
    void placeStrokeMovie();
    // The work of a resize; windowResized is false when only the right-hand area
    // changed size, which keeps word study on its group.
    void layOut(bool windowResized);
    void rightAreaResized();

    Services &m_services;
    SharedState m_state;
    std::map<ModeId, std::unique_ptr<StudyMode>> m_modes;
    QSize m_laidOutSize; // the window size the last FormResize ran for
};
