/*
 * Builds the widgets of the four choice drills on the main window's panels and wires them to
 * handlers. Each panel gets four hidden answer buttons and its feedback player, and some drills
 * also get a prompt label or a replay button. The engine shares the main window's random source
 * and cur_index. m_views gathers each drill's panel, buttons, prompt label and feedback player
 * once buildPanels has made them, and the main window's Timer1 and Timer2 are routed to this
 * class.
 */
#include "drills/FourChoiceDrills.h"

#include "drills/DrillLayout.h"
#include "drills/SpeakerIcon.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/Fonts.h"
#include "shell/Panel.h"
#include "shell/U_Main.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

const QString pinyinUnit = QStringLiteral("汉语拼音");

// The radius differs per drill: 12 px on the reading buttons, 14 px on the character buttons.
QString answerStyle(int radius)
{
    return QStringLiteral("QPushButton { color: #008000; background: #f4f8e8; border: 3px solid "
                          "#6fbf40; border-radius: %1px; }"
                          "QPushButton:pressed { background: #dff0c8; }")
        .arg(radius);
}

} // namespace

FourChoiceDrills::FourChoiceDrills(Tfrm_Main &main)
    : m_main{main}, m_engine{main.services().random, main.shared().cur_index}
{
    buildPanels();
    buildLianxu();
    connect(m_main.Timer1, &QTimer::timeout, this, &FourChoiceDrills::Timer1Timer);
    connect(m_main.Timer2, &QTimer::timeout, this, &FourChoiceDrills::Timer2Timer);
}

void FourChoiceDrills::buildPanels()
{
    struct PanelDef
    {
        Drill drill;
        QWidget *panel;
        const char *name;
        std::array<QPushButton *, 4> *buttons;
        platform::MoviePlayer *feedback;
    };
    // Each drill panel carries its own feedback player.
    auto feedbackOn = [this](QWidget *panel) -> platform::MoviePlayer * {
        // The first player in flash_right whose parent is this panel is taken. A panel without one
        // gets null, and its drill then gets no feedback set up here.
        for (platform::MoviePlayer *player : m_main.flash_right)
            if (player && player->parentWidget() == panel)
                return player;
        return nullptr;
    };
    const PanelDef panelDefs[] = {
        {Drill::tyrz, m_main.pnl_tyrz, "btn_tyrz", &btn_tyrz, feedbackOn(m_main.pnl_tyrz)},
        {Drill::kyrz, m_main.pnl_kyrz, "btn_kyrz", &btn_kyrz, feedbackOn(m_main.pnl_kyrz)},
        {Drill::tyby, m_main.pnl_tyby, "btn_tyby", &btn_tyby, feedbackOn(m_main.pnl_tyby)},
        {Drill::kzry, m_main.pnl_kzry, "btn_kzry", &btn_kzry, feedbackOn(m_main.pnl_kzry)},
    };
    for (const PanelDef &s : panelDefs) {
        // Only panels of the Panel type are coloured; other widgets are left as they are.
        if (auto *panel = qobject_cast<Panel *>(s.panel))
            panel->setColor(Qt::black);
        const bool readings = answersAreReadings(s.drill);
        for (int i = 0; i < 4; ++i) {
            auto *b = new QPushButton(s.panel);
            // Names run btn_tyrz1 to btn_tyrz4, and the same for the other three drills.
            b->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(s.name)).arg(i + 1));
            // Reading buttons are wider and lower (160 by 73), with a smaller font than the
            // character buttons (120 by 90).
            b->resize(readings ? QSize(160, 73) : QSize(120, 90));
            b->setFont(readings ? windowsFont(QStringLiteral("黑体"), 48, true)
                                : windowsFont(QStringLiteral("仿宋_GB2312"), 69, true));
            b->setStyleSheet(answerStyle(readings ? 12 : 14));
            b->setCursor(Qt::PointingHandCursor);
            b->hide();
            (*s.buttons)[i] = b;
            // The two character drills share btn_kyrz1Click; each handler gets the pressed button.
            connect(b, &QPushButton::clicked, this, [this, drill = s.drill, b] {
                if (drill == Drill::tyby)
                    btn_tyby1Click(b);
                else if (drill == Drill::kzry)
                    btn_kzry1Click(b);
                else
                    btn_kyrz1Click(b);
            });
        }
        if (s.feedback) {
            // The cheer plays on the pressed button and stays there, over the place
            // where a button of the next question may stand: it never takes a click.
            s.feedback->resize(160, 160);
            s.feedback->setAttribute(Qt::WA_TransparentForMouseEvents);
            s.feedback->hide();
        }
    }

    auto promptLabel = [](const char *name, QWidget *panel) {
        auto *l = new QLabel(panel);
        l->setObjectName(QLatin1String(name));
        l->setFont(windowsFont(QStringLiteral("宋体"), 96, true));
        l->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
        l->setAlignment(Qt::AlignCenter);
        // The prompt is taller than the space above the answer buttons: it lies
        // under them and lets every click through to them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->lower();
        return l;
    };
    lbl_kyrz_pinyin = promptLabel("lbl_kyrz_pinyin", m_main.pnl_kyrz);
    lbl_kzry_zi = promptLabel("lbl_kzry_zi", m_main.pnl_kzry);
    lbl_tyby_pinyin = promptLabel("lbl_tyby_pinyin", m_main.pnl_tyby);
    // Of the three prompt labels, only the one of tyby starts hidden.
    lbl_tyby_pinyin->hide();

    // Only the two listening drills get a replay button; each handler is a member function pointer
    // connected to clicked.
    auto replay = [this](const char *name, QWidget *panel, void (FourChoiceDrills::*handler)()) {
        auto *b = new QToolButton(panel);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        b->resize(120, 120);
        b->setIcon(speakerIcon(QSize(100, 100)));
        b->setIconSize(QSize(100, 100));
        b->setToolTip(QStringLiteral("点击我，可以再读一次"));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        connect(b, &QToolButton::clicked, this, handler);
        return b;
    };
    btn_tyrz_read =
        replay("btn_tyrz_read", m_main.pnl_tyrz, &FourChoiceDrills::CnSpeedButton1Click);
    btn_tyby_read = replay("btn_tyby_read", m_main.pnl_tyby, &FourChoiceDrills::btnreplayClick);

    // The feedback players are taken from panelDefs, so each view holds the same player set up
    // above; tyrz has no prompt label.
    m_views = {{{Drill::tyrz, m_main.pnl_tyrz, &btn_tyrz, nullptr, panelDefs[0].feedback},
                {Drill::kyrz, m_main.pnl_kyrz, &btn_kyrz, lbl_kyrz_pinyin, panelDefs[1].feedback},
                {Drill::tyby, m_main.pnl_tyby, &btn_tyby, lbl_tyby_pinyin, panelDefs[2].feedback},
                {Drill::kzry, m_main.pnl_kzry, &btn_kzry, lbl_kzry_zi, panelDefs[3].feedback}}};
}

void FourChoiceDrills::buildLianxu()
{
    QWidget *box = m_main.pnl_lianxu;
    if (auto *panel = qobject_cast<Panel *>(box))
        panel->setColor(Qt::black);
    const QString hint = QStringLiteral("开启连续练习，将一直可以测试");
    chklianxu = new QCheckBox(box);
    chklianxu->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 16px; height: 16px; }"));
    chklianxu->setObjectName(QStringLiteral("chklianxu"));
    chklianxu->setToolTip(hint);
    chklianxu->setGeometry(6, 9, 20, 20);
    lbl_lianxu = new QLabel(QStringLiteral("开启连续练习模式"), box);
    lbl_lianxu->setToolTip(hint);
    lbl_lianxu->setFont(windowsFont(QStringLiteral("宋体"), 16));
    lbl_lianxu->setStyleSheet(QStringLiteral("color: white;"));
    // The label starts just right of the 20 px check box and fills the rest of the box's width and
    // its full height.
    lbl_lianxu->setGeometry(28, 0, box->width() - 28, box->height());
    // clicked fires only on a user toggle, not when the box is checked from code, so
    // chklianxuClick sees only the user's changes.
    connect(chklianxu, &QCheckBox::clicked, this, &FourChoiceDrills::chklianxuClick);
}
