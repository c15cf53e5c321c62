// Keys that give a control's command: what the hint shows of them, and whether a control can take one.
#pragma once

#include <QKeySequence>
#include <QString>

class QEvent;
class QWidget;

namespace platform {

// The key as the user reads it: "Alt+X", "F4", "Ctrl+Alt+1".
QString KeyText(const QKeySequence& key);

// A control's hint with its key in brackets, "Zurück (F4)"; the key alone when there is no hint.
QString HintWithKey(const QString& hint, const QKeySequence& key);

// Shows the hint with the key for a tool-tip event of `control`. Returns false for any other event.
bool ShowHintWithKey(QWidget* control, QEvent* event, const QKeySequence& key);

// A control a key may click: shown, enabled and wholly inside its window's client area. The partial-flow
// buttons below the edge of the shortened main window are not.
bool CanBeClicked(const QWidget* control);

} // namespace platform
