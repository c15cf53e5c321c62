// The makers of the controls every window lays out: each gives the control its short control name as
// objectName (the name the text table, the accessibility texts and the tests key on), its tag and its
// place in logical pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

class GlyphButton;
class LineFrame;
class NumberReadout;

// A caption that grows with its text, its top-left corner at `at`.
QLabel* MakeLabel(QWidget* parent, const char* name, int tag, QPoint at);
// A caption of a fixed size.
QLabel* MakeLabel(QWidget* parent, const char* name, int tag, const QRect& rect);
// An input box that takes the focus by Tab and by click.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& rect, const QString& text);
// A number readout with a sunken frame.
NumberReadout* MakeReadout(QWidget* parent, const char* name, const QRect& rect, const QString& text);
// A picture button that takes no focus; the tag binds its hint.
GlyphButton* MakeGlyphButton(QWidget* parent, const char* name, int tag, const QRect& rect);
// A frame of lines (QFrame shape and shadow, LineFrame) around other controls, its control name null where
// it has none; mouse events pass through it to what lies beneath.
LineFrame* MakeLineFrame(QWidget* parent, const char* name, int style, const QRect& rect);

} // namespace platform
