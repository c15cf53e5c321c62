// Hand-over from the orifice dialog: its loss coefficient and diameter become the main window's inputs.
#include "app/main_window.h"

#include "app/main_window_calc.h"
#include "dialogs/orifice_dialog.h"

#include <QLineEdit>

void MainWindow::letOrificeDialogRead(OrificeDialog* dialog)
{
    dialog->setInputSource([this] {
        return OrificeDialogInputs{ui_.flowEdit->text(), ui_.diameterEdit->text(), unitsM3h_};
    });
}

void MainWindow::openOrificeDialog()
{
    OrificeDialog* dialog = dialogs_.orifice();
    if (!dialog)
        return;
    dialog->exec();
    returnFromDialog();
    // The dialog passes texts only. Its ζ reads 0 exactly when it holds no valid result; then, as with a
    // diameter that is no number, the main window stays as it was, focus included.
    const OrificeDialogResult result = dialog->result();
    if (!inputs::PositiveNumber(result.zetaText) || !inputs::PositiveNumber(result.diameterText))
        return;
    openZetaPanel();
    ui_.zetaEdit->setText(result.zetaText);       // with its trailing blank, which the conversion allows
    ui_.lengthEdit->setText(QStringLiteral("0")); // the orifice's own loss, without pipe friction
    ui_.diameterEdit->setText(result.diameterText);
    // The new texts take effect at the next exit: at once if this move leaves another input.
    handFocusToFlowBox();
}
