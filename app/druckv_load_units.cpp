// Hand-over from the load-unit dialog.
#include "app/druckv.h"

#include "dialogs/unit_belastung.h"
#include "hydraulics/input_rules.h"
#include "platform/static_text.h"

#include <QLineEdit>

void TForm1::BtnBWClick()
{
    if (!FBelW)
        return;
    FBelW->exec();
    returnFromDialog();
    // Only a demand greater than 0 is taken over: with "0" (no demand) or a demand that is no number
    // ("---" for a pasted negative count) the flow box keeps what it holds. The flow is taken over in the
    // unit the box shows and applied by the exit handling when the focus next leaves an input.
    const QString demand = UnitsM3h ? FBelW->m3_h->text() : FBelW->L_S->text();
    if (hydraulics::PositiveNumber(demand))
        EQ->setText(demand);
    EQ->setFocus(Qt::OtherFocusReason);
    if (EQ->hasFocus())
        EQ->selectAll(); // also when the focus was there already: typing replaces the flow
}
