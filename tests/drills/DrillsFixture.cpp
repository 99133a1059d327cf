/*
 * Writes a small data folder with one volume and three units, starts the main window on it with
 * the drills installed, and gives tests shortcuts to the two modes, to lessons by index and to the
 * sounds played since they last asked. SetUp keeps a fixed order: the data is written, the window
 * is started, the drills are installed, lesson 0 is selected, and the start-up sounds are drained.
 */
#include "DrillsFixture.h"

#include "drills/InstallDrills.h"
#include "shell/U_Main.h"
#include "support/FixtureBuilder.h"

#include <QDir>
#include <QFileInfo>

void DrillsFixture::SetUp()
{
    using FB = FixtureBuilder;
    FixtureBuilder fixture(dir.path());
    // Forty consecutive code points give the third unit's lesson forty distinct entries, with
    // readings p0 to p39.
    QStringList forty;
    for (int i = 0; i < 40; ++i)
        forty << QString(QChar(0x4e00 + 0x100 + i));
    fixture.catalog({FB::volume(QStringLiteral("一年级上册"),
                                {FB::unit(QStringLiteral("汉语拼音"), {QStringLiteral("a o e")}),
                                 FB::unit(QStringLiteral("识字（一）"),
                                          {QStringLiteral("天地人你我"), QStringLiteral("上下"),
                                           QStringLiteral("大小多"), QStringLiteral("一")}),
                                 FB::unit(QStringLiteral("课文"), {QStringLiteral("四十字")})})});
    // A false fourth argument marks an entry as not must-master, matching the header's note on 地
    // and 上下.
    QList<CharacterRecord> records{
        FB::word(QStringLiteral("lesson201"), QStringLiteral("天"), QStringLiteral("tiān")),
        FB::word(QStringLiteral("lesson201"), QStringLiteral("地"), QStringLiteral("dì"), false),
        FB::word(QStringLiteral("lesson201"), QStringLiteral("人"), QStringLiteral("rén")),
        FB::word(QStringLiteral("lesson201"), QStringLiteral("你"), QStringLiteral("nǐ")),
        FB::word(QStringLiteral("lesson201"), QStringLiteral("我"), QStringLiteral("wǒ")),
        FB::word(QStringLiteral("lesson202"), QStringLiteral("上"), QStringLiteral("shàng"), false),
        FB::word(QStringLiteral("lesson202"), QStringLiteral("下"), QStringLiteral("xià"), false),
        FB::word(QStringLiteral("lesson203"), QStringLiteral("大"), QStringLiteral("dà")),
        FB::word(QStringLiteral("lesson203"), QStringLiteral("小"), QStringLiteral("xiǎo")),
        FB::word(QStringLiteral("lesson203"), QStringLiteral("多"), QStringLiteral("duō")),
        FB::word(QStringLiteral("lesson204"), QStringLiteral("一"), QStringLiteral("yī")),
    };
    for (int i = 0; i < forty.size(); ++i)
        records << FB::word(QStringLiteral("lesson301"), forty.at(i), QStringLiteral("p%1").arg(i));
    fixture.hanzi(1, records);

    harness = std::make_unique<MainWindowHarness>(dir.path());
    harness->start();
    installDrills(w());
    selectLesson(0);
    // Drains the sounds played so far, so the first heard() in a test returns only what that test
    // caused.
    heard();
}

FourChoiceDrills &DrillsFixture::drills() const
{
    return *dynamic_cast<FourChoiceDrills *>(w().mode(ModeId::Drills));
}

Dictation &DrillsFixture::dictation() const
{
    return *dynamic_cast<Dictation *>(w().mode(ModeId::Dictation));
}

void DrillsFixture::selectLesson(int which)
{
    // The last two numbers of each path are the unit and the lesson within it, in catalog order;
    // index 5 reaches the pinyin unit's lesson.
    const QList<int> paths[] = {{0, 0, 1, 0}, {0, 0, 1, 1}, {0, 0, 1, 2},
                                {0, 0, 1, 3}, {0, 0, 2, 0}, {0, 0, 0, 0}};
    // A fatal assertion here returns only from this helper, and the calling test carries on.
    ASSERT_TRUE(harness->select(paths[which])) << which;
}

QStringList DrillsFixture::heard()
{
    QStringList files;
    const auto plays = harness->audio.plays(SoundSlot);
    // Starts at m_seen, the count taken by the previous call, so each play is reported once; a
    // path ending in sound/tiān.mp3 becomes sound/tiān.mp3.
    for (std::size_t i = m_seen; i < plays.size(); ++i) {
        const QFileInfo file(plays[i].path);
        files << file.dir().dirName() + QLatin1Char('/') + file.fileName();
    }
    m_seen = plays.size();
    return files;
}
