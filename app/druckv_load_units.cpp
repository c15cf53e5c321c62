// Hand-over from the load-unit dialog.
#include "app/druckv.h"

#include "dialogs/unit_belastung.h"
#include "platform/static_text.h"

#include <QLineEdit>

void TForm1::BtnBWClick()
{
    if (!FBelW)
        return;
    FBelW->exec();
    returnFromDialog();
    // "0" exactly means no demand: the flow box keeps what it holds. The flow is taken over in the unit
    // the box shows and applied by the exit handling when the focus next leaves an input.
    if (FBelW->L_S->text() != QStringLiteral("0"))
        EQ->setText(UnitsM3h ? FBelW->m3_h->text() : FBelW->L_S->text());
    EQ->setFocus(Qt::OtherFocusReason);
}
