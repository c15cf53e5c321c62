#include "app/main_window.h"
#include "app/window_set.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("brisvane"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brisvane")));
    const auto windows = CreateWindowSet();
    windows->mainWindow->centerOnScreen();
    windows->mainWindow->show();
    return app.exec();
}
