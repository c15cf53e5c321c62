// The program's colours: the named colours of its windows and pictures (the sixteen-colour palette its
// screens are drawn in), and a control's own colour as the program sets it.
#pragma once

#include <QColor>

class QWidget;

namespace platform {

namespace colours {

inline constexpr QColor Black{0, 0, 0};
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Gray{128, 128, 128};
inline constexpr QColor Silver{192, 192, 192};
inline constexpr QColor Red{255, 0, 0};
inline constexpr QColor Lime{0, 255, 0};
inline constexpr QColor Yellow{255, 255, 0};
inline constexpr QColor Aqua{0, 255, 255};
inline constexpr QColor Fuchsia{255, 0, 255};
inline constexpr QColor Navy{0, 0, 128};
inline constexpr QColor Teal{0, 128, 128};

} // namespace colours

// A control's colour: an edit box's own background, any other control's ground.
void SetColor(QWidget* control, const QColor& colour);
QColor Color(const QWidget* control);

} // namespace platform
