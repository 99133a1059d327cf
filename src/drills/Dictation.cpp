/*
 * Builds the dictation panel inside the main window's pnl_wnnx and keeps its layout in step. It
 * has two screens: a choice screen with two start buttons and an interval combo, and a black
 * dictation screen holding the loudspeaker movie, a state label and a progress bar. The
 * constructor builds the widgets, then connects the main window's tim_tx, Timer4 and flash_laba
 * command signals to this object's handlers. m_engine receives this object and the shared
 * cur_index. btn_wnnxshow runs on each resize of the dictation screen and places whichever screen
 * is showing.
 */
#include "drills/Dictation.h"

#include "drills/DrillLayout.h"
#include "drills/U_wnnx_list.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/Fonts.h"
#include "shell/Panel.h"
#include "shell/U_Main.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

Dictation::Dictation(Tfrm_Main &main) : m_main{main}, m_engine{*this, main.shared().cur_index}
{
    build();
    // Timer4 gives one timeout per start.
    m_main.Timer4->setSingleShot(true);
    connect(m_main.tim_tx, &QTimer::timeout, this, &Dictation::tim_txTimer);
    connect(m_main.Timer4, &QTimer::timeout, this, &Dictation::Timer4Timer);
    connect(m_main.flash_laba, &platform::MoviePlayer::command, this,
            &Dictation::flash_labaHandleFSCommand);
}

void Dictation::build()
{
    QWidget *host = m_main.pnl_wnnx;
    if (auto *panel = qobject_cast<Panel *>(host))
        panel->setColor(Qt::black);

    lbl_wnnx_info = new QLabel(QStringLiteral("小朋友，请准备好纸和笔！\n　　\n　　"), host);
    lbl_wnnx_info->setObjectName(QStringLiteral("lbl_wnnx_info"));
    lbl_wnnx_info->setFont(windowsFont(QStringLiteral("宋体"), 48, true));
    lbl_wnnx_info->setStyleSheet(QStringLiteral("color: yellow;"));
    lbl_wnnx_info->setAlignment(Qt::AlignCenter);

    // Both start buttons share the 449 x 48 size, font and frame and differ only in text colour;
    // btn_wnnxshow places both from btn_wnnx1's size.
    auto choice = [host](const char *name, const QString &text, const char *color) {
        auto *b = new QPushButton(text, host);
        b->setObjectName(QLatin1String(name));
        b->resize(449, 48);
        b->setFont(windowsFont(QStringLiteral("宋体"), 16));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: #fdf6d8; border: 2px "
                                        "solid #e0b840; border-radius: 10px; }"
                                        "QPushButton:pressed { background: #f4e2a0; }")
                             .arg(QLatin1String(color)));
        return b;
    };
    btn_wnnx1 = choice("btn_wnnx1", QStringLiteral("听写本课所有生字【含认读字】"), "#008000");
    btn_wnnx2 = choice("btn_wnnx2", QStringLiteral("听写本课【必需掌握】的生字\u3000"), "#800000");
    connect(btn_wnnx1, &QPushButton::clicked, this, &Dictation::btn_wnnx1Click);
    connect(btn_wnnx2, &QPushButton::clicked, this, &Dictation::btn_wnnx2Click);

    const QFont timerFont = windowsFont(QStringLiteral("仿宋_GB2312"), 19, true);
    lbl_timer = new QLabel(QStringLiteral("每词间隔"), host);
    lbl_timer->setObjectName(QStringLiteral("lbl_timer"));
    lbl_timer->setFont(timerFont);
    lbl_timer->setStyleSheet(QStringLiteral("color: red;"));
    lbl_timer->adjustSize();
    cmb_timer = new QComboBox(host);
    cmb_timer->setObjectName(QStringLiteral("cmb_timer"));
    cmb_timer->setFont(timerFont);
    cmb_timer->setStyleSheet(QStringLiteral("QComboBox, QComboBox QAbstractItemView { color: red; "
                                            "background: %1; }")
                                 .arg(fromWindowsColor(4194304).name()));
    cmb_timer->addItems({QStringLiteral("6秒"), QStringLiteral("8秒"), QStringLiteral("10秒"),
                         QStringLiteral("15秒"), QStringLiteral("20秒"), QStringLiteral("30秒"),
                         QStringLiteral("60秒"), QStringLiteral("手动")});
    // Index 1 is 8秒, the default interval; the last item, 手动, has no number.
    cmb_timer->setCurrentIndex(1);
    cmb_timer->resize(110, 34);
    // The label and combo get only their y here (12 and 8); btn_wnnxshow later moves them sideways
    // and keeps these heights.
    lbl_timer->move(0, 12);
    cmb_timer->move(0, 8);
    connect(cmb_timer, &QComboBox::activated, this, &Dictation::cmb_timerChange);

    auto *screen = new Panel("pnl_wnnx_main", host);
    screen->setColor(Qt::black);
    pnl_wnnx_main = screen;
    prog_In = new QProgressBar(screen);
    prog_In->setObjectName(QStringLiteral("prog_In"));
    prog_In->setRange(0, 100);
    prog_In->setValue(0);
    lbl_wnnx_state = new QLabel(QStringLiteral("当前课程"), screen);
    lbl_wnnx_state->setObjectName(QStringLiteral("lbl_wnnx_state"));
    lbl_wnnx_state->setFont(windowsFont(QStringLiteral("宋体"), 14));
    lbl_wnnx_state->setStyleSheet(QStringLiteral("color: yellow;"));
    lbl_wnnx_state->setAlignment(Qt::AlignCenter);
    // The progress bar (30) and the state label (44) are docked at the bottom, and their heights
    // later feed loudspeakerPosition.
    screen->dock(prog_In, Panel::Dock::Bottom, 30);
    screen->dock(lbl_wnnx_state, Panel::Dock::Bottom, 44);
    // Reparenting the loudspeaker movie into the dictation screen makes it show and hide with that
    // screen.
    m_main.flash_laba->setParent(screen);
    m_main.flash_laba->resize(250, 250);
    m_main.flash_laba->setCursor(Qt::PointingHandCursor);
    m_main.flash_laba->show();
    connect(screen, &Panel::resized, this, &Dictation::btn_wnnxshow);
    // The screen starts hidden, so the first layout is the choice screen.
    pnl_wnnx_main->hide();
}

void Dictation::btn_wnnxshow()
{
    QWidget *host = m_main.pnl_wnnx;
    // The dictation screen lies over the choice screen: the two start buttons
    // belong to the choice screen only, the pace stays at hand on both.
    const bool dictating = !pnl_wnnx_main->isHidden();
    btn_wnnx1->setVisible(!dictating);
    btn_wnnx2->setVisible(!dictating);
    lbl_timer->raise();
    cmb_timer->raise();
    // isVisibleTo(&m_main) is false while the screen or any ancestor below the main window is
    // hidden, and then the choice layout runs.
    if (pnl_wnnx_main->isVisibleTo(&m_main)) {
        // The geometry is set only when it differs. The new size emits resized, which calls this
        // method again, and that second pass finds nothing to change.
        if (pnl_wnnx_main->pos() != QPoint(0, 0) || pnl_wnnx_main->size() != host->size())
            pnl_wnnx_main->setGeometry(QRect(QPoint(0, 0), host->size())); // lays out again
        platform::MoviePlayer *laba = m_main.flash_laba;
        laba->move(loudspeakerPosition(pnl_wnnx_main->size(), lbl_wnnx_state->height(),
                                       prog_In->height(), laba->size()));
        return;
    }
    // The info text covers the whole host. The buttons and the combo with its label are placed
    // from sizes alone, and the combo and label keep the y set in build.
    lbl_wnnx_info->setGeometry(QRect(QPoint(0, 0), host->size()));
    const DictationChoicePlacement p = dictationChoiceLayout(
        host->size(), btn_wnnx1->size(), cmb_timer->width(), lbl_timer->width());
    btn_wnnx1->move(p.allButton);
    btn_wnnx2->move(p.mustButton);
    cmb_timer->move(p.comboLeft, cmb_timer->y());
    lbl_timer->move(p.labelLeft, lbl_timer->y());
}
