#include "app/druckv.h"
#include "app/window_set.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto windows = CreateWindowSet();
    windows->Form1->show();
    return app.exec();
}
