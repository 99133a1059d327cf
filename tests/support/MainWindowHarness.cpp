/*
 * Owns every test double, hands them with the data paths to one Services value, and builds the
 * program's real start-up windows on that value. start() must run before main(), node() or
 * select(), because each of them reaches the main window through windows, which is null until
 * then. node() walks the catalog tree by child indices, and select() makes the found node current.
 * writeSampleData fills a FixtureBuilder with three volumes and their character records, then
 * writes the sample papers and pictures under the fixture's root.
 */
#include "support/MainWindowHarness.h"
#include "support/PaperFixture.h"

#include "shell/U_Main.h"
#include "support/FixtureBuilder.h"

#include <QTreeWidget>

// services is declared after every double and after paths, so each of them is already constructed
// when it is passed in here. When realMovies is given, it takes the place of movies, which is
// still constructed but never passed to services.
MainWindowHarness::MainWindowHarness(const QString &root, MovieFactory *realMovies)
    // The user's folder for written files lies in the test's own folder, so that a
    // copy a real run left in $XDG_DATA_HOME never leaks into a test.
    : paths(root, root + QStringLiteral("/.user")),
      services{dialogs, audio, realMovies ? *realMovies : movies, programs, random, paths, answers}
{
}

// Members are destroyed in reverse order of declaration, so windows goes first, while services and
// the doubles it was built on still exist.
MainWindowHarness::~MainWindowHarness() = default;

Tfrm_Main &MainWindowHarness::start(bool show)
{
    // A second call builds a new set of windows while the old set still exists, then destroys the
    // old set when the pointer is assigned.
    windows = std::make_unique<StartupWindows>(services);
    if (show) {
        // The resize comes before the first show, so the main window's first show already runs at
        // 1081 × 728.
        main().resize(1081, 728);
        main().show();
    }
    return main();
}

Tfrm_Main &MainWindowHarness::main() const
{
    // This dereferences windows without a check, so start() must have run first.
    return windows->main();
}

QTreeWidgetItem *MainWindowHarness::node(const QList<int> &path) const
{
    QTreeWidgetItem *item = nullptr;
    for (int index : path) {
        // The first index picks a top-level item and each later index picks a child of the item
        // before it, so {2, 1} is the second child of the third top-level item. An index out of
        // range yields null and ends the walk. An empty path returns null.
        item = item ? item->child(index) : main().tv_mulu->topLevelItem(index);
        if (!item)
            return nullptr;
    }
    return item;
}

bool MainWindowHarness::select(const QList<int> &path)
{
    QTreeWidgetItem *item = node(path);
    if (!item)
        return false;
    // setCurrentItem makes the tree emit its current-item signals just as a user's click would, so
    // the main window reacts as it does in use.
    main().tv_mulu->setCurrentItem(item);
    return true;
}

QStringList MainWindowHarness::boxTexts() const
{
    QStringList texts;
    // There is one entry per recorded box, in the order dialogs.boxes holds them.
    for (const auto &box : dialogs.boxes)
        texts.append(box.caption + QLatin1Char('|') + box.text);
    return texts;
}

void writeSampleData(FixtureBuilder &fixture)
{
    using FB = FixtureBuilder;
    // Each volume holds its units, and each unit holds its lesson titles in display order.
    fixture.catalog({
        FB::volume(QStringLiteral("一年级上册"),
                   {FB::unit(QStringLiteral("汉语拼音"), {QStringLiteral("a o e")}),
                    FB::unit(QStringLiteral("识字（一）"),
                             {QStringLiteral("天地人"), QStringLiteral("金木水火土")}),
                    FB::unit(QStringLiteral("课文"), {QStringLiteral("秋天")})}),
        FB::volume(QStringLiteral("一年级下册"),
                   {FB::unit(QStringLiteral("识字（一）"), {QStringLiteral("春夏秋冬")})}),
        FB::volume(QStringLiteral("二年级上册"),
                   {FB::unit(QStringLiteral("识字"), {QStringLiteral("场景歌")}),
                    FB::unit(QStringLiteral("课文一"), {QStringLiteral("小蝌蚪找妈妈")}),
                    FB::unit(QStringLiteral("课文二"),
                             {QStringLiteral("曹冲称象"), QStringLiteral("玲玲的画")})}),
    });
    // Character records are written for volumes 1 and 3 only; no call is made for volume 2.
    fixture.hanzi(
        1,
        {FB::word(QStringLiteral("lesson201"), QStringLiteral("天"), QStringLiteral("tiān")),
         FB::word(QStringLiteral("lesson201"), QStringLiteral("地"), QStringLiteral("dì"), false),
         FB::word(QStringLiteral("lesson201"), QStringLiteral("人"), QStringLiteral("rén")),
         FB::word(QStringLiteral("lesson202"), QStringLiteral("金"), QStringLiteral("jīn")),
         FB::word(QStringLiteral("lesson301"), QStringLiteral("秋"), QStringLiteral("qiū"))});
    fixture.hanzi(
        3,
        {FB::word(QStringLiteral("lesson101"), QStringLiteral("场"), QStringLiteral("chǎng")),
         FB::word(QStringLiteral("lesson301"), QStringLiteral("称"), QStringLiteral("chēng")),
         FB::word(QStringLiteral("lesson302"), QStringLiteral("玲"), QStringLiteral("líng")),
         FB::word(QStringLiteral("lesson302"), QStringLiteral("画"), QStringLiteral("huà"), false),
         FB::word(QStringLiteral("lesson302"), QStringLiteral("肯定"),
                  QStringLiteral("kěn dìng"))});
    // This writes the lesson tests, the every-kind paper and the pictures under the same root that
    // the catalog uses.
    writeSampleTests(fixture.root());
}
