// The room a control gives its text, measured in the control's own font, and the text a readout of
// fixed width shows there: its number whole, or the no-value mark where the number does not fit.
#pragma once

#include "platform/number_text_fit.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

// Pixels for the text inside a label: its contents without margins and the indent a framed label adds.
int TextRoom(const QLabel* label);
// Pixels for the text inside an edit box: its contents without frame, text margins, the box's own margin
// and the column the text cursor takes at the end of the text.
int TextRoom(const QLineEdit* edit);

// Widths of texts in the control's font.
numtext::TextWidth TextWidthIn(const QWidget* control);
// The edge a label anchors its text at.
numtext::Anchor AnchorOf(const QLabel* label);

// What a label shows of a number: the number whole, or the no-value mark where it does not fit.
QString ShownNumber(const QLabel* label, const QString& number);

} // namespace platform
