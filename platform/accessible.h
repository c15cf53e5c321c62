// What assistive technology hears of the program's own widgets. A described widget is heard as
// "<caption> <value> <units>", read afresh at every query, so a screen reader hears the velocity readout as
// "Geschwindigk. 1,00 m/s" whatever it shows now; its kind gives its role (a readout is static text, the
// flow-unit toggle a button with a press action, its key and whether it is checked, the status header a
// status bar heard by its name alone).
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform {

enum class AccessibleKind { Readout, Button, SpinButton, Status };

struct AccessibleParts {
    AccessibleKind kind = AccessibleKind::Readout;
    QWidget* caption = nullptr; // its text starts the name
    QWidget* value = nullptr;   // its text is the value; the widget itself when null
    QList<QWidget*> units;      // their texts follow the value while they are not hidden
};

// Describes `widget` by its parts; call again to change them. A label described this way announces every
// new text itself, so its accessible name (QWidget::accessibleName) stays empty.
void Describe(QWidget* widget, const AccessibleParts& parts);

// The name and the value (value and units) of a described widget, blanks collapsed.
QString DescribedName(const QWidget* widget);
QString DescribedValue(const QWidget* widget);

// Tells assistive technology that the name of `widget` has changed.
void AnnounceNameChange(QWidget* widget);

// Has a screen reader say `text` once, as a notification of `window` ("Berechnung kopiert"), whatever has the
// focus. Nothing is shown: the notification is a hidden, empty child of the window that only assistive
// technology sees, made at the first announcement.
void Announce(QWidget* window, const QString& text);

} // namespace platform
