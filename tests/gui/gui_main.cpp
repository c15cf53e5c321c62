// Test entry for the window tests: an offscreen QApplication, and a watchdog that fails a test which
// leaves an unexpected modal dialog open, instead of letting it hang.
#include "platform/help_viewer.h"
#include "tests/gui/window_fixture.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::UseHelpFolder(
        QStringLiteral(BRISVANE_SOURCE_HELP_DIR)); // the documents as written, not installed
    ::testing::InitGoogleTest(&argc, argv);
    InstallModalWatchdog();
    return RUN_ALL_TESTS();
}
