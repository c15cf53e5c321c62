// A control's colour, as the program sets it: an edit box's own background, any other control's ground.
#pragma once

#include <QColor>

class QWidget;

namespace platform {

void SetColor(QWidget* control, const QColor& colour);
QColor Color(const QWidget* control);

} // namespace platform
