/*
 * Starts the program: checks that a display is reachable, then makes the window set and shows the
 * main window centred, running Qt's event loop until it ends.
 */
#include "app/main_window.h"
#include "app/window_set.h"
#include "platform/display.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Without a display Qt would abort; the program says what is missing and ends.
    if (const QString missing = platform::MissingDisplay(platform::CurrentDisplaySettings(argc, argv));
        !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("brisvane"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brisvane")));
    // Held until main returns, so the windows outlive the event loop.
    const auto windows = CreateWindowSet();
    windows->mainWindow->centerOnScreen();
    windows->mainWindow->show();
    return app.exec();
}
