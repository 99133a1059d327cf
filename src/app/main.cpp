// Kelvano: the program. Builds the services and the windows and runs.
#include "app/Program.h"
#include "shell/U_Main.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    Program program(QCoreApplication::applicationDirPath());
    program.main().showMaximized();
    return app.exec();
}
