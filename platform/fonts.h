// The program's fonts, chosen on purpose so that label widths (and with them what the scales show) do
// not depend on the machine:
//   "MS Shell Dlg"  -> Liberation Sans (metric-compatible with Arial), from fonts-liberation2
//   "Fixedsys"      -> Liberation Mono, regular, 11 pixels
//   "Verdana"       -> DejaVu Sans (drawn from the same Vera design family), from fonts-dejavu-core
// LoadFonts registers the font files directly where the system's font database lacks their family.
#pragma once

#include <QFont>

namespace platform {

void LoadFonts();

// "MS Shell Dlg" at a pixel height; the main window uses 11 px bold, the dialogs 11 px (8 points).
QFont ShellDlgFont(int pixelSize = 11, bool bold = false);
QFont FixedsysFont();
QFont VerdanaFont(int pixelSize = 11, bool bold = false);

} // namespace platform
