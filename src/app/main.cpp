// Kelvano: the program. Builds the services and the windows and runs.
#include "app/Program.h"
#include "shell/U_Main.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    ProgramServices services(QCoreApplication::applicationDirPath());
    Program program(services.services);
    services.dialogs.setParent(&program.main());
    program.main().showMaximized();
    return app.exec();
}
