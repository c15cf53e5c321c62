#include "platform/colours.h"

#include <QLineEdit>
#include <QWidget>

namespace platform {

namespace {

QPalette::ColorRole Role(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) ? QPalette::Base : QPalette::Window;
}

} // namespace

void SetColor(QWidget* control, const QColor& colour)
{
    if (Role(control) == QPalette::Window)
        control->setAutoFillBackground(true);
    QPalette pal = control->palette();
    // Setting a palette restyles the control; every exit sets the marks and the readout ground again.
    if (control->testAttribute(Qt::WA_SetPalette) && pal.color(Role(control)) == colour)
        return;
    pal.setColor(Role(control), colour);
    control->setPalette(pal);
}

QColor Color(const QWidget* control)
{
    return control->palette().color(Role(control));
}

} // namespace platform
