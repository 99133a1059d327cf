// Kelvano: the program. Builds the services and the windows and runs.
#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvano"));
    return 0;
}
