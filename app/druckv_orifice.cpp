// Hand-over from the orifice dialog: its loss coefficient and diameter become the main window's inputs.
#include "app/druckv.h"

#include "dialogs/unit_blende.h"
#include "hydraulics/input_rules.h"
#include "platform/number_text.h"
#include "platform/static_text.h"

#include <QLineEdit>

void TForm1::BtnBlendeClick()
{
    if (!FBlende)
        return;
    FBlende->exec();
    returnFromDialog();
    // The dialog passes texts only. Its ζ readout reads 0 exactly when it holds no valid result; then, as
    // with a diameter that is no number, the main window stays as it was, focus included.
    if (!hydraulics::PositiveNumber(FBlende->STzeta->text()) ||
        !hydraulics::PositiveNumber(FBlende->EDurchm->text()))
        return;
    BtnZetaClick();
    EZeta->setText(FBlende->STzeta->text()); // with its trailing blank, which the conversion allows
    ELaen->setText(QStringLiteral("0"));     // the orifice's own loss, without pipe friction
    ED->setText(FBlende->EDurchm->text());
    // The new texts take effect at the next exit: at once if this move leaves another input.
    EQ->setFocus(Qt::OtherFocusReason);
    if (EQ->hasFocus())
        EQ->selectAll(); // also when the focus was there already
}
