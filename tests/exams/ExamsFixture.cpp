/*
 * Builds the main window on freshly written sample data in a temporary directory, with the exams
 * installed, and gives tests helpers that act on it as a user would. SetUp writes the data, starts
 * the harness on that directory and then installs the exams into the running main window.
 * openLessonTest and openPaper reach the two test windows through that window. click and type
 * deliver real mouse and keyboard events. drawnBeyond and heard read back layout and played sounds
 * for assertions.
 */
#include "ExamsFixture.h"

#include "exams/ExamModes.h"
#include "exams/InstallExams.h"
#include "shell/U_Main.h"
#include "support/FixtureBuilder.h"
#include "support/PaperFixture.h"

#include <QAction>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

void ExamsFixture::SetUp()
{
    // The sample data must be on disk before the harness starts on the same directory, and
    // installExams needs the started main window.
    FixtureBuilder fixture(dir.path());
    writeSampleData(fixture);
    harness = std::make_unique<MainWindowHarness>(dir.path());
    harness->start();
    installExams(harness->main());
    // A fixed window size gives every test the same geometry to assert against.
    w().resize(1081, 728);
}

Tfrm_mkcy *ExamsFixture::openLessonTest()
{
    // EXPECT rather than ASSERT, so a failed selection still returns whatever frm_mkcy holds,
    // which may be null.
    EXPECT_TRUE(harness->select({0, 0, 1, 0}));
    click(w().tbtest);
    return w().windows.frm_mkcy;
}

Tfrm_shijuan *ExamsFixture::openPaper()
{
    auto *full = dynamic_cast<FullTest *>(w().mode(ModeId::FullTest));
    // One tick of the menu timer fills the volume menus, so the first volume's menu exists before
    // its entries are searched.
    full->tim_menuTimer();
    QMenu *volume = w().ceshiVolumeItems.value(0)->menu();
    for (QAction *entry : volume->actions())
        if (entry->text() == samplePaperName())
            entry->trigger();
    return w().windows.frm_shijuan;
}

void ExamsFixture::click(QWidget *control)
{
    ASSERT_TRUE(control);
    QWidget *window = control->window();
    QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
    // Every enclosing scroll area is scrolled with zero margins to show the control, and the
    // target is clipped to that area's viewport.
    for (QWidget *p = control->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p)) {
            area->ensureWidgetVisible(control, 0, 0);
            // A control taller than the view is clicked in the part that shows.
            const QWidget *view = area->viewport();
            shown = QRect(control->mapTo(window, QPoint(0, 0)), control->size())
                        .intersected(QRect(view->mapTo(window, QPoint(0, 0)), view->size()));
        }
    const QPoint centre = shown.center();
    // The hit test runs on the whole window, so a sibling drawn over the control is found and
    // fails the assertion.
    QWidget *hit = window->childAt(centre);
    ASSERT_TRUE(hit == control || control->isAncestorOf(hit))
        << control->objectName().toStdString() << " is covered by "
        << (hit ? hit->objectName().toStdString() + " " + hit->metaObject()->className()
                : "nothing");
    // The click goes to the widget actually hit, at the centre mapped into it, as a real mouse
    // press would.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, centre));
}

QStringList ExamsFixture::drawnBeyond(const PaperWindow &test, int x)
{
    QStringList beyond;
    // Only direct children of the paper are checked, and hidden ones are skipped. With x 1000, a
    // shown child drawn from 900 to 1005 is listed as "class name at x 900 to 1005".
    for (const QWidget *w : test.paper->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect drawn = drawnExtent(w);
        if (!w->isHidden() && drawn.right() >= x)
            beyond << QStringLiteral("%1 %2 at x %3 to %4")
                          .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                          .arg(drawn.left())
                          .arg(drawn.right());
    }
    return beyond;
}

void ExamsFixture::type(QWidget *control, const QString &text)
{
    // Each character is sent on its own, so a two-character Chinese string becomes two commit
    // events.
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(control, ch.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QCoreApplication::sendEvent(control, &commit);
        }
    }
}

QStringList ExamsFixture::heard() const
{
    QStringList files;
    for (const auto &call : harness->audio.plays(SoundSlot)) {
        const QFileInfo info(call.path);
        // A played path ending in ".../sndsoft/test5.mp3" is recorded as "sndsoft/test5.mp3".
        files << info.dir().dirName() + QLatin1Char('/') + info.fileName();
    }
    return files;
}
