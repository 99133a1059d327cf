// Resizing and closing the main window.
#include "platform/movie/MoviePlayer.h"
#include "shell/Layout.h"
#include "shell/Periphery.h"
#include "shell/U_Main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QToolButton>

namespace {
// Shown inside the window, whether or not the window itself is on screen yet.
bool shownIn(const QWidget *w, const QWidget *window)
{
    return w && w->isVisibleTo(window);
}
} // namespace

void Tfrm_Main::FormResize()
{
    layOut(true);
}

void Tfrm_Main::rightAreaResized()
{
    // A window resize resizes the right-hand area before the window's own resize
    // handler runs: that handler does the work, once.
    if (size() != m_laidOutSize)
        return;
    layOut(false);
}

void Tfrm_Main::layOut(bool windowResized)
{
    if (!pnl_lianxu) // still being built
        return;
    const auto relayout = [windowResized](StudyMode *m) {
        if (!m)
            return;
        if (windowResized)
            m->relayout();
        else
            m->areaResized();
    };
    if (shownIn(pnl_tyrz, this) || shownIn(pnl_kyrz, this) || shownIn(pnl_kzry, this) ||
        shownIn(pnl_tyby, this)) {
        relayout(mode(ModeId::Drills));
    } else if (shownIn(pnl_wnnx, this)) {
        relayout(mode(ModeId::Dictation));
    } else if (shownIn(pnlmain, this)) {
        const int width = pnlmain->width();
        for (const char *name : {"lblword", "lblpinyin"})
            if (auto *label = pnlmain->findChild<QWidget *>(QString::fromLatin1(name)))
                label->setGeometry(label->x(), label->y(), width, label->height());
        if (auto *speed = pnlmain->findChild<QWidget *>(QStringLiteral("pnl_nandu")))
            speed->move(width - speed->width() - 3, 8);
    }
    if (shownIn(pnl_shijuan, this)) {
        pnl_shijuan->setGeometry(rect());
        pnl_shijuan->raise();
    }
    pnl_lianxu->move(pnl_rszc->width() - pnl_lianxu->width() - 20, pnl_lianxu->y());
    if (tb_zcxx->isChecked()) {
        relayout(mode(ModeId::WordStudy));
        placeStrokeMovie();
    }
}

void Tfrm_Main::placeStrokeMovie()
{
    const QRect box = placeOnStage(Flashbg->width(), Flashbg->height(), resizeStrokeBox);
    FlashPlay_Main->setGeometry(box.translated(Flashbg->pos()));
}

void Tfrm_Main::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_laidOutSize = size();
    FormResize();
}

bool Tfrm_Main::FormCloseQuery()
{
    // Every mode is asked, so that each closes what it must go first.
    bool mayClose = true;
    for (const auto &[id, m] : m_modes)
        mayClose = m->letProgramClose() && mayClose;
    return mayClose;
}

void Tfrm_Main::FormClose()
{
    closeHandPad(m_services.programs);
    m_services.audio.shutdown();
    QCoreApplication::exit(0);
}

void Tfrm_Main::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
