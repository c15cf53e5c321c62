// What a screen reader hears and what the keyboard does: accessible names and descriptions of every input,
// readout and button in the language in force (the flow box is heard as "Förderstrom, 7,07, m³/h", the
// velocity readout as "Geschwindigk. 1,00 m/s"), and a key for every button of every window.
#pragma once

#include <span>

struct WindowSet;

// A key that clicks a button, or gives the focus to a box the tab order leaves out.
struct KeyCommand {
    const char* window;  // objectName of the window
    const char* control; // objectName of the control
    const char* key;     // portable form, e.g. "Alt+X"
};

std::span<const KeyCommand> KeyCommands();

// Gives every control its key and keeps the descriptions that follow other controls current. Once, when the
// window set is built.
void InstallAccessibility(const WindowSet& windows);

// Names and descriptions in the language in force; the last step of every language application.
void ApplyAccessibleTexts(const WindowSet& windows);
