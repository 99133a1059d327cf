#pragma once
// The services of a monkey run: message boxes answered at random (every box is
// noted in the action log), outside programs recorded (the pad "runs" once it is
// started, until it is asked to quit), sound recorded, the real movie players
// (playing into the recorded sound), seeded random numbers, and a data folder that
// is read but never written (written files go to a folder of the run's own).
#include "support/FakeAudio.h"
#include "support/FakePrograms.h"
#include "support/ScriptedRandom.h"

#include "record/RecordStore.h"
#include "shell/Dialogs.h"
#include "shell/Services.h"
#include "shell/movies/PlayerFactory.h"

#include <functional>
#include <memory>

namespace monkey {

class MonkeyDialogs : public Dialogs
{
public:
    // draw(n): the monkey's next random number in [0, n).
    explicit MonkeyDialogs(std::function<int(int)> draw) : m_draw(std::move(draw)) {}

    void information(const QString &caption, const QString &text) override;
    void error(const QString &caption, const QString &text) override;
    bool okCancel(const QString &caption, const QString &text) override;
    bool yesNo(const QString &caption, const QString &text) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    void printPreview(const platform::print::Report &report,
                      const platform::print::ReportCaptions &captions) override;
    // As the program's own: modal, until the monkey closes it.

    int boxes{0};
    // Answers given instead of random ones, first to last.
    QList<bool> forced;

private:
    bool answer(const char *kind, const QString &caption, const QString &text);

    std::function<int(int)> m_draw;
};

class MonkeyPrograms : public FakePrograms
{
public:
    bool open(const QString &absolutePath) override;
};

struct MonkeyServices
{
    MonkeyServices(const QString &root, const QString &userRoot, unsigned seed,
                   std::function<int(int)> draw);

    MonkeyDialogs dialogs;
    FakeAudio audio;
    PlayerFactory movies{&audio};
    MonkeyPrograms programs;
    ScriptedRandom random;
    DataPaths paths;
    // The child's record as the program keeps it, in the run's own user folder.
    std::unique_ptr<RecordStore> record;
    Services services;
};

} // namespace monkey
