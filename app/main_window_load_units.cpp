// Hand-over from the load-unit dialog.
#include "app/main_window.h"

#include "dialogs/load_unit_dialog.h"
#include "app/main_window_calc.h"

#include <QLineEdit>

void MainWindow::BtnBWClick()
{
    if (!LoadUnitWindow)
        return;
    LoadUnitWindow->exec();
    returnFromDialog();
    // Only a demand greater than 0 is taken over: with "0" (no demand) or a demand that is no number
    // ("---" for a pasted negative count) the flow box keeps what it holds. The flow is taken over in the
    // unit the box shows and applied by the exit handling when the focus next leaves an input.
    const LoadUnitDemand shown = LoadUnitWindow->demand();
    const QString demand = UnitsM3h ? shown.cubicMetresPerHour : shown.litresPerSecond;
    if (inputs::PositiveNumber(demand))
        EQ->setText(demand);
    EQ->setFocus(Qt::OtherFocusReason);
    if (EQ->hasFocus())
        EQ->selectAll(); // also when the focus was there already: typing replaces the flow
}
