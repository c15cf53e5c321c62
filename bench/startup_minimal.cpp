// The yardstick for start-up: a Qt Widgets program with one empty window of the main window's size; it
// quits at the window's first paint and prints its peak resident memory.
#include "bench/startup_run.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    startup::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(558, 208);
    window.show();
    return startup::RunToFirstPaint(window);
}
