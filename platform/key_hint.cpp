/*
 * Builds tool tips that name a control's key and gives each window's controls their keys. A button
 * takes its key as its shortcut, which ButtonKeyEvent turns into an immediate click. A box gets a
 * QShortcut that moves the focus to it. CanBeClicked decides both at the moment the key is
 * pressed.
 */
#include "platform/key_hint.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QShortcut>
#include <QShortcutEvent>
#include <QToolTip>
#include <QWidget>

namespace platform {

namespace {

// Shows the hint with the key for a tool-tip event of `control`. Returns false for any other event.
bool ShowHintWithKey(QWidget* control, QEvent* event, const QKeySequence& key)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const QString hint = HintWithKey(control->toolTip(), key);
    // An empty hint hides any tip already shown. True is still returned, so the caller treats the
    // event as handled.
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, control);
    }
    return true;
}

} // namespace

QString KeyText(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

QString HintWithKey(const QString& hint, const QKeySequence& key)
{
    if (key.isEmpty())
        return hint;
    if (hint.isEmpty())
        return KeyText(key);
    return hint + QStringLiteral(" (") + KeyText(key) + u')';
}

bool CanBeClicked(const QWidget* control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    const QWidget* window = control->window();
    // The control's rectangle in window coordinates; a control lying even partly past the window's
    // edge fails the containment test.
    const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->rect().contains(inWindow);
}

void AssignKeys(const QList<KeyCommand>& keys)
{
    for (const KeyCommand& k : keys) {
        QWidget* control = k.control;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setShortcut(k.key);
        } else if (control) {
            // A box: the key gives it the focus, as a click would.
            auto* shortcut = new QShortcut(k.key, control);
            // The check runs at each press, so a box hidden or disabled after AssignKeys ignores
            // its key.
            QObject::connect(shortcut, &QShortcut::activated, control, [control] {
                if (CanBeClicked(control))
                    control->setFocus(Qt::ShortcutFocusReason);
            });
        }
    }
}

void DescribeByKeys(const QList<KeyCommand>& keys)
{
    for (const KeyCommand& k : keys) {
        if (qobject_cast<QAbstractButton*>(k.control))
            k.control->setAccessibleDescription(KeyText(k.key));
    }
}

bool ButtonKeyEvent(QAbstractButton* button, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // An ambiguous shortcut, one key shared by several controls, clicks nothing but is still
        // consumed.
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous() && CanBeClicked(button))
            button->click();
        return true;
    }
    return ShowHintWithKey(button, event, button->shortcut());
}

void SetCaptionKeepingKey(QAbstractButton* button, const QString& caption)
{
    const QKeySequence key = button->shortcut();
    button->setText(caption);
    // setText replaces the shortcut with the caption's mnemonic or clears it; when the caption has
    // no mnemonic, the saved key is put back.
    if (QKeySequence::mnemonic(caption).isEmpty() && button->shortcut() != key)
        button->setShortcut(key);
}

} // namespace platform
