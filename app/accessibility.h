// Accessible names and descriptions of every input, readout and button, in the language in force, so a
// screen reader reads the flow box as "Förderstrom, 7,07, m³/h". Run after every language change.
#pragma once

struct WindowSet;

void ApplyAccessibleTexts(const WindowSet& windows);
