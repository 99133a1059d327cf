#include "shell/U_Main.h"

#include "content/Catalog.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/AudioStartup.h"
#include "shell/Fonts.h"
#include "shell/MovieFactory.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>

namespace {
// The built-in sounds kept loaded for the whole run.
const QString okSoundResource = QStringLiteral(":/sounds/ok.wav");
const QString wrongSoundResource = QStringLiteral(":/sounds/wrong.wav");

QByteArray resourceBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

Tfrm_Main::Tfrm_Main(Services &services, QWidget *parent)
    : QMainWindow(parent), m_services(services)
{
    setObjectName(QStringLiteral("frm_Main"));
    buildFrame();
    wireSettings();
    FormCreate();
}

Tfrm_Main::~Tfrm_Main()
{
    // The modes' windows (the matching game, the quiz, the tests) are children of
    // this window and call on their mode when they hide: they hide now, while the
    // modes are still there, not in QWidget's destructor after the modes are gone.
    hide();
}

void Tfrm_Main::installMode(ModeId id, std::unique_ptr<StudyMode> mode)
{
    m_modes[id] = std::move(mode);
}

StudyMode *Tfrm_Main::mode(ModeId id) const
{
    auto it = m_modes.find(id);
    return it == m_modes.end() ? nullptr : it->second.get();
}

void Tfrm_Main::startLocalizer()
{
    // The localisation file switches the library's texts to Chinese (locale 2052);
    // they come from Qt's own translations. Any failure leaves them as they are.
    if (m_services.paths.existing(QStringLiteral("Data\\systxt\\localize.cn.ini")).isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        cxLocalizer1 = std::move(translator);
}

void Tfrm_Main::FormCreate()
{
    m_state.paper_names = QStringList();
    startLocalizer();
    m_state.ok_sound = resourceBytes(okSoundResource);
    m_state.wrong_sound = resourceBytes(wrongSoundResource);
    m_state.paper_title_size = 20;
    m_state.paper_text_size = 20;
    m_state.paper_choice_size = 18;
    m_state.paper_check_size = 18;
    m_state.paper_input_size = 18;
    m_state.paper_font_name = QStringLiteral("宋体");
    m_state.lesson_paper_color = 15531729;
    m_state.full_paper_color = 16644590;
    m_state.args_list = QStringList();

    // The drill feedback and the dictation loudspeaker are built-in movies.
    const std::array<QWidget *, 4> drillHosts{pnl_tyrz, pnl_kyrz, pnl_tyby, pnl_kzry};
    for (std::size_t i = 0; i < flash_right.size(); ++i) {
        flash_right[i] = m_services.movies.createBuiltin(QStringLiteral("lose"), drillHosts[i]);
        flash_right[i]->setObjectName(QStringLiteral("flash_right%1").arg(i + 1));
        flash_right[i]->hide();
    }
    flash_laba = m_services.movies.createBuiltin(QStringLiteral("laba"), pnl_wnnx);
    flash_laba->setObjectName(QStringLiteral("flash_laba"));

    QString base = m_services.paths.rootWithSeparator();
    base.replace(QStringLiteral(":\\"), QStringLiteral("|/"));
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_state.flash_base_url = base;

    XMLTree.load(m_services.paths.resolve(QStringLiteral("Data\\xml\\unit.xml")));

    startAudio(m_services.audio, m_services.dialogs);

    m_state.first_show = true;
    m_state.hand_offer_pending = true;

    const QString begin = m_services.paths.existing(QStringLiteral("Data\\sndsoft\\begin.mp3"));
    if (!begin.isEmpty())
        m_services.audio.play(SoundSlot, begin);

    tim_menu->start();
}

void Tfrm_Main::FormShow()
{
    if (!m_state.first_show)
        return;
    m_state.first_show = false;
    fillCatalog();

    QTreeWidgetItem *node = nullptr;
    for (int index : startupLessonPath) {
        node = node ? node->child(index) : tv_mulu->topLevelItem(index);
        if (!node)
            break;
    }
    if (node)
        tv_mulu->setCurrentItem(node);
    setStatusText(2, startupStatus);
}

void Tfrm_Main::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}
