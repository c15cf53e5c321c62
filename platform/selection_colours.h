// The colours of selected text, readable in every window: the text a box selects on entry, the load-unit
// grid's cell being edited, the entry chosen in a list.
#pragma once

#include <QColor>
#include <QPalette>

namespace platform {

// White text on a blue of the Fusion style's hue, darkened until the pair reaches a contrast of 4.5:1
// (4.9:1; Fusion's own blue gives white text 3.7:1).
inline constexpr QColor SelectionBackground{41, 119, 168};
inline constexpr QColor SelectionText{255, 255, 255};

// `palette` with those selection colours in its active and inactive groups (a window behind another shows
// its selection too); a disabled control shows no selection to read.
QPalette WithReadableSelection(QPalette palette);

} // namespace platform
