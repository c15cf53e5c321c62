// Keys that give a control's command: what the hint shows of them, whether a control can take one, and each
// window's keys given to its controls.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QEvent;
class QWidget;

namespace platform {

// The key as the user reads it: "Alt+X", "F4", "Ctrl+Alt+1".
QString KeyText(const QKeySequence& key);

// A control's hint with its key in brackets, "Zurück (F4)"; the key alone when there is no hint.
QString HintWithKey(const QString& hint, const QKeySequence& key);

// A control a key may click: shown, enabled and wholly inside its window's client area. The partial-flow
// buttons below the edge of the shortened main window are not.
bool CanBeClicked(const QWidget* control);

// A key that clicks a button, or gives the focus to a box the tab order leaves out. Each window
// lists its own, from its controls.
struct KeyCommand {
    QWidget* control = nullptr;
    QKeySequence key;
};

// Gives each control its key; a box takes the focus by it only while CanBeClicked. Once, when the window is
// made.
void AssignKeys(const QList<KeyCommand>& keys);

// A button's description is its key, so a screen reader says how to press it.
void DescribeByKeys(const QList<KeyCommand>& keys);

// The key events of a button whose key clicks it at once, exactly as the mouse does (Qt's own buttons
// click a moment later, after showing themselves pressed), and only while it can be clicked; its hint shows
// the key. Returns whether the event was one of these.
bool ButtonKeyEvent(QAbstractButton* button, QEvent* event);

// Sets a button's caption. A caption brings its own key (the letter after '&', or none); one without a
// key keeps the key the button was given.
void SetCaptionKeepingKey(QAbstractButton* button, const QString& caption);

} // namespace platform
