/*
 * Builds the load-unit form with its tag and client size, and creates its units box, which starts
 * at "1", and its two readouts, which start at "0".
 */
#include "dialogs/unit_belastung.h"

#include "app/druckv.h"
#include "platform/static_text.h"
#include "platform/tag.h"

#include <QLineEdit>

TFBelW::TFBelW(TForm1* owner) : platform::Form(owner), Owner(owner)
{
    setObjectName(QStringLiteral("FBelW"));
    platform::SetTag(this, 201);
    setClientSize(275, 384);
    Einheiten = new QLineEdit(QStringLiteral("1"), this);
    L_S = new platform::StaticText(this);
    L_S->setText(QStringLiteral("0"));
    m3_h = new platform::StaticText(this);
    m3_h->setText(QStringLiteral("0"));
}

void TFBelW::WriteFixtureTexts() {}
