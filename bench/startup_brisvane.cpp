// Start-up of the program as far as its first frame: the application, the window set, the main window
// shown; it quits once the slide rule has been painted and prints its peak resident memory.
#include "app/main_window.h"
#include "app/window_set.h"
#include "bench/startup_run.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    const auto windows = CreateWindowSet();
    windows->mainWindow->show();
    // The rule is a child of the main window: its first paint comes in the window's first frame.
    auto* thumbStrip = windows->mainWindow->findChild<QWidget*>(QStringLiteral("PaintBox2"));
    if (!thumbStrip)
        return 1;
    return startup::RunToFirstPaint(*thumbStrip);
}
