// Hand-over from the load-unit dialog.
#include "app/main_window.h"

#include "app/main_window_calc.h"
#include "dialogs/load_unit_dialog.h"

#include <QLineEdit>

void MainWindow::openLoadUnitDialog()
{
    LoadUnitDialog* dialog = dialogs_.loadUnits();
    if (!dialog)
        return;
    dialog->exec();
    returnFromDialog();
    // Only a demand greater than 0 is taken over: with "0" (no demand) or a demand that is no number
    // ("---" for a pasted negative count) the flow box keeps what it holds. The flow is taken over in the
    // unit the box shows and applied by the exit handling when the focus next leaves an input.
    const LoadUnitDemand shown = dialog->demand();
    const QString demand = unitsM3h_ ? shown.cubicMetresPerHour : shown.litresPerSecond;
    if (inputs::PositiveNumber(demand))
        ui_.flowEdit->setText(demand);
    handFocusToFlowBox();
}
