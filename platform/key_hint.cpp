#include "platform/key_hint.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace platform {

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

bool ShowHintWithKey(QWidget* control, QEvent* event, const QKeySequence& key)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const QString hint = HintWithKey(control->toolTip(), key);
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, control);
    }
    return true;
}

bool CanBeClicked(const QWidget* control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    const QWidget* window = control->window();
    const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->rect().contains(inWindow);
}

} // namespace platform
