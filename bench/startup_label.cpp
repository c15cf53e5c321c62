// The floor of showing text: the yardstick's window with one label. Its first paint needs what every
// window with text needs (the font database, a font engine, shaped and rasterised glyphs), which the
// empty yardstick never loads. It quits at the label's first paint and prints its peak resident memory.
#include "bench/startup_run.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    startup::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(558, 208);
    QLabel label(QStringLiteral("Förderstrom"), &window);
    label.move(8, 8);
    window.show();
    return startup::RunToFirstPaint(label);
}
