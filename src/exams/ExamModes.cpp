#include "exams/ExamModes.h"
#include "exams/PrintPaper.h"

#include "exams/InstallExams.h"
#include "exams/U_mkcy.h"
#include "exams/U_shijuan.h"
#include "shell/U_Main.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <dirent.h>

namespace {

} // namespace

QStringList listPapers(const QString &folder)
{
    // The folder's own order, as the file system returns it (no sorting).
    QStringList names;
    if (folder.isEmpty())
        return names;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) ||
            QFileInfo(QDir(folder).filePath(name)).isDir())
            continue;
        names.append(name.chopped(4));
    }
    closedir(dir);
    return names;
}

void LessonTest::enter(QObject *)
{
    Tfrm_Main &w = m_main;
    if (!w.prepareLessonTest())
        return;
    if (!w.selectedIsLesson())
        return;
    if (w.windows.frm_mkcy)
        w.windows.frm_mkcy->close();
    auto *area = static_cast<Panel *>(w.pnl_rszc);
    auto *test = new Tfrm_mkcy(w, area);
    w.windows.frm_mkcy = test;
    QTreeWidgetItem *node = w.tv_mulu->currentItem();
    const SharedState &s = w.shared();
    test->open(node ? node->text(0) : s.lesson_title, QStringLiteral("人教版%1").arg(s.cur_volume),
               lessonKey(s.cur_unit, s.cur_lesson));
    w.pnltime->setText(QStringLiteral("计时开始"));
    test->setGeometry(area->rect());
    area->dock(test, Panel::Dock::Fill);
    test->show();
    test->raise();
    test->FormShow();
}

void LessonTest::leave()
{
    Tfrm_Main &w = m_main;
    if (w.windows.frm_mkcy && w.windows.frm_mkcy->isVisible())
        w.windows.frm_mkcy->hide();
    w.pnltime->hide();
    w.pnltime->setText(QStringLiteral("计时开始"));
}

bool FullTest::letProgramClose()
{
    Tfrm_shijuan *paper = m_main.windows.frm_shijuan;
    if (!paper || !paper->isVisible())
        return true;
    paper->close();
    return false;
}

void FullTest::tim_menuTimer()
{
    m_main.tim_menu->stop();
    if (m_menusFilled) // built once: a second tick must not list every paper twice
        return;
    m_menusFilled = true;
    const DataPaths &paths = m_main.services().paths;
    for (QAction *volumeItem : std::as_const(m_main.ceshiVolumeItems)) {
        const int volume = volumeItem->data().toInt();
        volumeItem->setProperty("hint", gradeTitle(volume));
        m_main.shared().paper_names =
            listPapers(paths.existing(QStringLiteral("Data\\ceshi\\book%1").arg(volume)));
        for (const QString &name : *m_main.shared().paper_names) {
            QAction *entry = volumeItem->menu()->addAction(name);
            entry->setObjectName(QStringLiteral("mnu_paper"));
            QObject::connect(entry, &QAction::triggered, &m_main,
                             [this, entry] { m_main.mnu_ceshiclickClick(entry); });
        }
    }
}

void FullTest::enter(QObject *sender)
{
    Tfrm_Main &w = m_main;
    auto *entry = qobject_cast<QAction *>(sender);
    QAction *volumeItem = nullptr;
    for (QAction *v : std::as_const(w.ceshiVolumeItems))
        if (entry && v->menu() && v->menu()->actions().contains(entry))
            volumeItem = v;
    if (entry && volumeItem) {
        w.pnl_shijuan->move(-5000, 0);
        if (w.windows.frm_shijuan)
            w.windows.frm_shijuan->close();
        auto *host = static_cast<Panel *>(w.pnl_shijuan);
        auto *test = new Tfrm_shijuan(w, host);
        w.windows.frm_shijuan = test;
        test->open(entry->text(), QStringLiteral("book%1").arg(volumeItem->data().toInt()),
                   volumeItem->property("hint").toString());
        host->resize(w.size());
        test->setGeometry(host->rect());
        host->dock(test, Panel::Dock::Fill);
        host->show();
        host->raise();
        test->show();
        test->FormShow();
        host->move(0, 0);
    }
    w.leaveFor(ModeId::FullTest);
}

void installExams(Tfrm_Main &main)
{
    main.installMode(ModeId::LessonTest, std::make_unique<LessonTest>(main));
    auto full = std::make_unique<FullTest>(main);
    FullTest *menu = full.get();
    main.installMode(ModeId::FullTest, std::move(full));
    // The main window's tim_menu handler fills the menus through this.
    main.fillPaperMenus = [menu] { menu->tim_menuTimer(); };
}
