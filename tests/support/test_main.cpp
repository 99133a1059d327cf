// Test entry: one QApplication for the whole program, offscreen unless told otherwise,
// the user's folders in Qt's test locations.
#include "shell/Fonts.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's faces, as the program sets them up.
    useMainlandFaces();
    // Tests never touch the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
