/*
 * Builds the orifice form with its tag and client size: three input boxes that start at "0", a
 * bore readout with no text set, and a ζ readout that shows "0 " with a trailing blank.
 */
#include "dialogs/unit_blende.h"

#include "app/druckv.h"
#include "platform/static_text.h"
#include "platform/tag.h"

#include <QLineEdit>

TFBlende::TFBlende(TForm1* owner) : platform::Form(owner), Owner(owner)
{
    setObjectName(QStringLiteral("FBlende"));
    platform::SetTag(this, 101);
    setClientSize(250, 123);
    EFStrom = new QLineEdit(QStringLiteral("0"), this);
    EDurchm = new QLineEdit(QStringLiteral("0"), this);
    EDH = new QLineEdit(QStringLiteral("0"), this);
    STD = new platform::StaticText(this);
    STzeta = new platform::StaticText(this);
    STzeta->setText(QStringLiteral("0 "));
}
