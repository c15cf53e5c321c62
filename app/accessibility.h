// What a screen reader hears and what the keyboard does: accessible names and descriptions of every input,
// readout and button in the language in force (the flow box is heard as "Förderstrom, 7,07, m³/h", the
// velocity readout as "Geschwindigk. 1,00 m/s"), and a key for every button of every window.
#pragma once

#include <span>

class QWidget;

// A key that clicks a button, or gives the focus to a box the tab order leaves out.
struct KeyCommand {
    const char* window;  // objectName of the window
    const char* control; // objectName of the control
    const char* key;     // portable form, e.g. "Alt+X"
};

std::span<const KeyCommand> KeyCommands();

// Gives every control of `window` (the main window or one of its dialogs) its key and keeps the
// descriptions that follow other controls current. Once, when the window is made.
void InstallAccessibility(QWidget* window);

// Names and descriptions of the controls of `window` in the language in force. A dialog's readouts may be
// described by units shown in `mainWindow`. Whenever a language is applied, and when a dialog is made.
void ApplyAccessibleTexts(QWidget* window, QWidget* mainWindow);
