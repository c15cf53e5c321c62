// The key that takes a window's calculation away: Ctrl+Shift+C puts it on the clipboard as plain text.
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Ctrl+Shift+C.
QKeySequence CopyCalculationKey();

// The key pressed anywhere in `window` (whatever control of it has the focus, an edit box or the grid's cell
// editor included) puts `text()` on the clipboard and has a screen reader say `announcement()`. Nothing
// else happens: the focus stays where it is, so no input is left and no figure changes.
void InstallCopyCommand(QWidget* window, std::function<QString()> text,
                        std::function<QString()> announcement);

} // namespace platform
