// What assistive technology hears of the program's own widgets. A described widget is heard as
// "<caption> <value> <units>", read afresh at every query, so a screen reader hears the velocity readout as
// "Geschwindigk. 1,00 m/s" whatever it shows now; its kind gives its role (a readout is static text, the
// flow-unit toggle a button with a press action, its key and whether it is checked, a choice of one among
// several a radio button, checked while it is down, the up and down buttons a spin button whose value is the
// number its value control shows, the status header a status bar heard by its name alone).
#pragma once

#include <QList>
#include <QString>

#include <utility>

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

enum class AccessibleKind { Readout, Button, RadioButton, SpinButton, Status };

struct AccessibleParts {
    AccessibleParts(AccessibleKind kind = AccessibleKind::Readout, QWidget* caption = nullptr,
                    QWidget* value = nullptr, QList<QWidget*> units = {}, QString unitText = {})
        : kind(kind), caption(caption), value(value), units(std::move(units)), unitText(std::move(unitText))
    {
    }

    AccessibleKind kind;
    QWidget* caption;      // its text starts the name
    QWidget* value;        // its text is the value; the widget itself when null
    QList<QWidget*> units; // their texts follow the value while they are not hidden
    QString unitText;      // a unit no control of the window shows, heard after the value and units
};

// Describes `widget` by its parts; call again to change them (a window does at every language change), which
// tells assistive technology that its name and description may have changed. A label described this way
// announces every new text itself, so its accessible name (QWidget::accessibleName) stays empty.
void Describe(QWidget* widget, const AccessibleParts& parts);

// The name and the value (value and units) of a described widget, blanks collapsed.
QString DescribedName(const QWidget* widget);
QString DescribedValue(const QWidget* widget);

// An input heard by the text of its caption and described by its unit (none: empty).
struct CaptionedInput {
    QWidget* input = nullptr;
    QLabel* caption = nullptr;
    QString unit;
};

// Names and describes each input by its caption and unit. A box or a list becomes the buddy of its caption:
// on Linux a screen reader names it by that label (a list's own name is the item it shows). Call again
// whenever the captions' texts change.
void NameInputs(const QList<CaptionedInput>& inputs);

// Names every button of `window` itself (not of a window inside it) by its caption without the '&', or by
// its hint when it shows a picture only; a button with neither keeps its name.
void NameButtonsByCaptionOrHint(QWidget* window);

// Gives the edit box `box` the text interface a screen reader reads it by: its text is one run without
// attributes. Qt's own interface reports an empty run at each offset, and a screen reader that joins the
// runs of a line (Orca, to find the line's language) then reads it one character short: "5 selected" for
// a selected "50". Call it before the box is first heard, i.e. when it is made.
void HearTextWhole(QLineEdit* box);

// Tells assistive technology that the name of `widget` has changed.
void AnnounceNameChange(QWidget* widget);

// Tells assistive technology that the value of a described spin button has changed (it has stepped).
void AnnounceValueChange(QWidget* widget);

// Whether a described widget is heard as showing: false for a control its window does not show though it
// is not hidden (a bar below the bottom edge); tells assistive technology when that changes.
void SetShowing(QWidget* widget, bool showing);

// Has a screen reader say `text` once, as a notification of `window` ("Berechnung kopiert"), whatever has the
// focus. Nothing is shown: the notification is a hidden, empty child of the window that only assistive
// technology sees, made at the first announcement.
void Announce(QWidget* window, const QString& text);

} // namespace platform
