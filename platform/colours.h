// The named colours of the program's windows and pictures, the sixteen-colour palette the screens were
// drawn in.
#pragma once

#include <QColor>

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
