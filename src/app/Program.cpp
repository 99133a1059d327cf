#include "app/Program.h"

#include "drills/InstallDrills.h"
#include "learning/InstallLearning.h"
#include "shell/U_Main.h"

#include <QApplication>
#include <QFont>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Kelvano"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvano"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Text falls back on CJK faces that carry no hints; auto-hinting them costs the
    // start-up dearly and shows no difference (the program's own faces do the same).
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

Program::Program(const QString &root)
    : m_paths(root), m_services{m_dialogs, m_audio, m_movies, m_programs, m_random, m_paths},
      m_windows(m_services)
{
    installLearning(main());
    installDrills(main());
    m_dialogs.setParent(&main());
}
