// The frame of the main window: tree, right-hand area and its panels, status bar, timers.
#include "platform/movie/MoviePlayer.h"
#include "shell/Fonts.h"
#include "shell/Icons.h"
#include "shell/MovieFactory.h"
#include "shell/Panel.h"
#include "shell/Skins.h"
#include "shell/U_Main.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

// While a panel covers its whole window (the comprehensive test), what lies
// beneath takes no clicks, keys or focus: the window's other controls are
// disabled when the panel shows and given back when it hides.
class CoverWhileShown : public QObject
{
public:
    // The filter is a child of the cover, so it lives and dies with that panel, and it reacts only
    // to the cover's own Show and Hide events.
    explicit CoverWhileShown(QWidget *cover) : QObject(cover), m_cover(cover)
    {
        cover->installEventFilter(this);
    }

    // Always returns false, so the Show and Hide events still reach the panel and its normal
    // handling runs after cover or uncover.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_cover && event->type() == QEvent::Show)
            cover();
        else if (watched == m_cover && event->type() == QEvent::Hide)
            uncover();
        return false;
    }

private:
    // Only the direct children of the cover's parent are touched, never the cover itself or
    // separate windows. Controls that are already disabled are skipped, so uncover later gives
    // back only what this call took and leaves someone else's disabling in place. A second Show
    // without a Hide finds its earlier targets already disabled and adds nothing.
    void cover()
    {
        for (QWidget *w :
             m_cover->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != m_cover && !w->isWindow() && w->isEnabled()) {
                w->setEnabled(false);
                m_disabled.append(w);
            }
    }
    // std::exchange empties the list before anything is re-enabled, so a following cover starts
    // from nothing. QPointer turns widgets deleted while covered into null, and those are skipped.
    void uncover()
    {
        for (const QPointer<QWidget> &w : std::exchange(m_disabled, {}))
            if (w)
                w->setEnabled(true);
    }

    QWidget *m_cover;
    QList<QPointer<QWidget>> m_disabled;
};

// Windows-style colour numbers, turned into QColor by fromWindowsColor wherever they are used: the
// form colour of the window and its panels, and the colour of the separator lines.
const int formColor = 15717318;
const int lineColor = 12164479;

// A one-pixel separator drawn by filling its background with the palette's Window colour.
// horizontal fixes its height to 1, otherwise its width.
QFrame *line(const char *name, QWidget *parent, bool horizontal)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, fromWindowsColor(lineColor));
    frame->setPalette(pal);
    if (horizontal)
        frame->setFixedHeight(1);
    else
        frame->setFixedWidth(1);
    return frame;
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

// The toolbar is built before the central widget, and buildRightArea runs before pnl_rszc is
// placed in the right-hand row. The status bar and timers come last, after every panel they refer
// to exists.
void Tfrm_Main::buildFrame()
{
    setWindowTitle(QStringLiteral("Kelvano"));
    setMinimumSize(600, 450);
    resize(1081, 728);
    setFont(windowsFont(QStringLiteral("楷体_GB2312"), 20));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromWindowsColor(formColor));
    setPalette(pal);
    setAutoFillBackground(true);

    buildToolbar();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Shape1 = line("Shape1", central, true);
    column->addWidget(Shape1);

    Splitter1 = new QSplitter(Qt::Horizontal, central);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(4);
    Splitter1->setChildrenCollapsible(false);
    column->addWidget(Splitter1, 1);

    tv_mulu = new QTreeWidget(Splitter1);
    tv_mulu->setObjectName(QStringLiteral("tv_mulu"));
    tv_mulu->setHeaderHidden(true);
    tv_mulu->setRootIsDecorated(false);
    tv_mulu->setIndentation(19);
    // Every row has the same icon and font: measuring one row is enough.
    tv_mulu->setUniformRowHeights(true);
    tv_mulu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv_mulu->setFont(windowsFont(QStringLiteral("宋体"), 16));
    tv_mulu->setIconSize(QSize(20, 20));
    tv_mulu->setMinimumWidth(120);
    tv_mulu->setFrameShape(QFrame::NoFrame);
    // The tree starts with the tree style sheet of the first entry in the list of looks, the
    // program's own look.
    tv_mulu->setStyleSheet(treeStyleSheet(skins().front()));
    // tv_muluChange reads the tree's current item itself, and fillCatalog blocks these signals
    // while it fills the tree.
    connect(tv_mulu, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { tv_muluChange(current); });

    auto *right = new QWidget(Splitter1);
    auto *row = new QHBoxLayout(right);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Shape2 = line("Shape2", right, false);
    row->addWidget(Shape2);
    buildRightArea();
    // buildRightArea creates pnl_rszc without a parent, so it is reparented here into the
    // right-hand row before being laid out with stretch 1.
    pnl_rszc->setParent(right);
    row->addWidget(pnl_rszc, 1);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // The starting sizes add up to the window's width: 186 for the tree, 891 for the right side
    // and 4 for the handle make 1081. fillCatalog may widen the tree later.
    Splitter1->setSizes({186, 1081 - 186 - 4});
    setCentralWidget(central);

    // Outside the right-hand area: the comprehensive test's host, the test clock
    // and the update marker's memo.
    auto *shijuan = new Panel("pnl_shijuan", this);
    shijuan->setColor(fromWindowsColor(formColor));
    pnl_shijuan = shijuan;
    pnl_shijuan->hide();
    new CoverWhileShown(pnl_shijuan);
    pnltime = label("pnltime", QStringLiteral("计时开始"), this);
    pnltime->setFixedSize(200, 28);
    pnltime->setAlignment(Qt::AlignCenter);
    pnltime->setFont(windowsFont(QStringLiteral("仿宋_GB2312"), 20, true));
    pnltime->setStyleSheet(QStringLiteral("QLabel { background: %1; color: yellow; }")
                               .arg(fromWindowsColor(202).name()));
    pnltime->hide();

    buildStatusBar();
    buildTimers();
}

void Tfrm_Main::buildHiddenMemo()
{
    // Guards the once-only rule: a second call keeps the memo that already exists.
    if (txtnew)
        return;
    txtnew = new QPlainTextEdit(QStringLiteral("1"), this);
    txtnew->setObjectName(QStringLiteral("txtnew"));
    txtnew->hide();
}

void Tfrm_Main::buildRightArea()
{
    auto *area = new Panel("pnl_rszc");
    area->setColor(fromWindowsColor(formColor));
    pnl_rszc = area;
    // A window resize also resizes this area. rightAreaResized does nothing until the window's own
    // resize has recorded the new size, so each change of size is laid out once.
    connect(area, &Panel::resized, this, &Tfrm_Main::rightAreaResized);

    auto *info = new Panel("pnl_info", area);
    info->setColor(Qt::black);
    pnl_info = info;
    lblinfo = label("lblinfo", QStringLiteral("有效、全面、易用的同步课文学习与测试软件！"), info);
    lblinfo->setAlignment(Qt::AlignCenter);
    lblinfo->setWordWrap(true);
    lblinfo->setFont(windowsFont(QStringLiteral("仿宋_GB2312"), 32, true));
    lblinfo->setStyleSheet(QStringLiteral("QLabel { color: yellow; }"));
    Label7 = label("Label7",
                   QStringLiteral("全面解决孩子课文自学、课文测验、生字练习、家长给孩子听写生字等问"
                                  "题，小学语文同步学习事半功倍！"),
                   info);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);
    Label7->setFont(windowsFont(QStringLiteral("宋体"), 14));
    Label7->setStyleSheet(QStringLiteral("QLabel { color: lime; padding: 4px; }"));
    info->dock(Label7, Panel::Dock::Bottom, 48);
    info->dock(lblinfo, Panel::Dock::Fill);

    // The movie area: lesson page, character movie on top, character-button bar.
    auto *movies = new Panel("pnlrszc", area);
    pnlrszc = movies;
    pnl_zc = new Panel("pnl_zc", movies);
    movies->dock(pnl_zc, Panel::Dock::Bottom, 90);
    Flashbg = m_services.movies.createPlayer(movies);
    Flashbg->setObjectName(QStringLiteral("Flashbg"));
    movies->dock(Flashbg, Panel::Dock::Fill);
    FlashPlay_Main = m_services.movies.createPlayer(movies);
    FlashPlay_Main->setObjectName(QStringLiteral("FlashPlay_Main"));
    FlashPlay_Main->raise();

    pnlmain = new Panel("pnlmain", area);
    pnl_tyrz = new Panel("pnl_tyrz", area);
    pnl_kyrz = new Panel("pnl_kyrz", area);
    pnl_tyby = new Panel("pnl_tyby", area);
    pnl_kzry = new Panel("pnl_kzry", area);
    pnl_wnnx = new Panel("pnl_wnnx", area);

    pro_hanzi = new QProgressBar(area);
    pro_hanzi->setObjectName(QStringLiteral("pro_hanzi"));
    area->dock(pro_hanzi, Panel::Dock::Bottom, 30);
    // Every mode panel and the start panel fill the same space, one over another. pro_hanzi is
    // docked at the bottom first, so the filling panels take what is left above it.
    for (QWidget *panel :
         {pnl_info, pnlrszc, pnlmain, pnl_tyrz, pnl_kyrz, pnl_tyby, pnl_kzry, pnl_wnnx})
        area->dock(panel, Panel::Dock::Fill);
    // Not docked: placed by its geometry. layOut keeps it 20 pixels from the area's right edge.
    // For example, with a 900-wide area and a 185-wide panel, x becomes 900 - 185 - 20 = 695.
    pnl_lianxu = new Panel("pnl_lianxu", area);
    pnl_lianxu->setGeometry(0, 8, 185, 38);

    // Only pnl_info, the start page, stays visible. The other panels wait for their mode to show
    // them.
    for (QWidget *w : {pnlrszc, pnlmain, pnl_tyrz, pnl_kyrz, pnl_tyby, pnl_kzry, pnl_wnnx,
                       static_cast<QWidget *>(pro_hanzi), pnl_lianxu})
        w->hide();
}

void Tfrm_Main::buildStatusBar()
{
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("sb_state"));
    const QFont font = windowsFont(QStringLiteral("宋体"), 14);
    bar->setFont(font);
    bar->setSizeGripEnabled(true);
    // Panels 0 and 1 get fixed widths. Panel 2 gets only a minimum width of 300 and a stretch of
    // 1, so it takes the rest of the bar.
    const int widths[] = {185, 200, 300};
    const QString texts[] = {QString(), QStringLiteral("软件版本：V2014.9.4"), QStringLiteral("→")};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(texts[i], bar);
        panel->setObjectName(QStringLiteral("sb_state_panel%1").arg(i));
        // Its own font: under a second skin's style sheet a label takes the
        // application's font instead of the bar's.
        panel->setFont(font);
        panel->setMinimumWidth(widths[i]);
        panel->setFrameShape(QFrame::Panel);
        // Only the middle panel, the one carrying the version text, is sunken. The other two are
        // raised.
        panel->setFrameShadow(i == 1 ? QFrame::Sunken : QFrame::Raised);
        panel->setAlignment(i == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (i < 2)
            panel->setFixedWidth(widths[i]);
        bar->addWidget(panel, i == 2 ? 1 : 0);
        sb_panels[i] = panel;
    }
    setStatusBar(bar);
}

void Tfrm_Main::buildTimers()
{
    struct PanelDef
    {
        QTimer **timer;
        const char *name;
        int interval;
    };
    // One row per timer: the member pointer it fills, its object name and its interval in
    // milliseconds. Every timer is created stopped except tim_autoupdate, which starts at once.
    // tim_menu is started at the end of FormCreate.
    const PanelDef panelDefs[] = {
        {&Timer1, "Timer1", 1000},
        {&Timer2, "Timer2", 1},
        {&tim_tx, "tim_tx", 8000},
        {&Timer4, "Timer4", 2700},
        {&Timer11, "Timer11", 4000},
        {&Timer21, "Timer21", 1},
        {&tim_menu, "tim_menu", 1000},
        {&tim_hand, "tim_hand", 1000},
        {&tim_autoupdate, "tim_autoupdate", 3000},
    };
    for (const PanelDef &s : panelDefs) {
        *s.timer = new QTimer(this);
        (*s.timer)->setObjectName(QString::fromLatin1(s.name));
        (*s.timer)->setInterval(s.interval);
    }
    tim_autoupdate->start();
}

QString Tfrm_Main::statusText(int panel) const
{
    // An index outside 0 to 2 gives an empty string, and setStatusText ignores it. Both need
    // buildStatusBar to have filled sb_panels first.
    return panel >= 0 && panel < 3 ? sb_panels[panel]->text() : QString();
}

void Tfrm_Main::setStatusText(int panel, const QString &text)
{
    if (panel >= 0 && panel < 3)
        sb_panels[panel]->setText(text);
}
