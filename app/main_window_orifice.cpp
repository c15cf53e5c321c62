// Hand-over from the orifice dialog: its loss coefficient and diameter become the main window's inputs.
#include "app/main_window.h"

#include "app/main_window_calc.h"
#include "dialogs/orifice_dialog.h"

#include <QLineEdit>

void MainWindow::BtnBlendeClick()
{
    if (!OrificeWindow)
        return;
    OrificeWindow->exec();
    returnFromDialog();
    // The dialog passes texts only. Its ζ reads 0 exactly when it holds no valid result; then, as with a
    // diameter that is no number, the main window stays as it was, focus included.
    const OrificeDialogResult result = OrificeWindow->result();
    if (!inputs::PositiveNumber(result.zetaText) || !inputs::PositiveNumber(result.diameterText))
        return;
    BtnZetaClick();
    EZeta->setText(result.zetaText);     // with its trailing blank, which the conversion allows
    ELaen->setText(QStringLiteral("0")); // the orifice's own loss, without pipe friction
    ED->setText(result.diameterText);
    // The new texts take effect at the next exit: at once if this move leaves another input.
    EQ->setFocus(Qt::OtherFocusReason);
    if (EQ->hasFocus())
        EQ->selectAll(); // also when the focus was there already
}
