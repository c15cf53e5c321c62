/*
 * Sets up a static text's look: a one-pixel sunken panel, right-aligned, vertically centred text
 * on white.
 */
#include "platform/colour.h"
#include "platform/static_text.h"

namespace platform {

StaticText::StaticText(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetColor(this, Qt::white);
}

} // namespace platform
