#include "platform/focus_tracker.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

void SelectText(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

} // namespace

FocusTracker::FocusTracker(QWidget* window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusTracker::focusChanged);
}

void FocusTracker::track(QWidget* control)
{
    tracked_.emplace_back(control);
    control->installEventFilter(this);
}

bool FocusTracker::isTracked(const QWidget* control) const
{
    return control && std::any_of(tracked_.begin(), tracked_.end(),
                                  [control](const QPointer<QWidget>& w) { return w == control; });
}

FocusTracker* FocusTracker::of(QWidget* window)
{
    return window ? window->findChild<FocusTracker*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void FocusTracker::moveFocus(QWidget* control)
{
    if (busy_) {
        control->setFocus(Qt::OtherFocusReason);
        SelectText(control);
        return;
    }
    busy_ = true;
    control->setFocus(Qt::OtherFocusReason);
    if (isTracked(control) && QApplication::focusWidget() == control && enter_)
        enter_(control);
    SelectText(control);
    busy_ = false;
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the focus-in event before it reports the focus change; the reason is kept until then.
    if (event->type() == QEvent::FocusIn && watched != window_) {
        lastFocusIn_ = qobject_cast<QWidget*>(watched);
        lastReason_ = static_cast<QFocusEvent*>(event)->reason();
    } else if (event->type() == QEvent::Show && watched == window_ && !event->spontaneous()) {
        justShown_ = true; // shown by the program, not restored from an icon
    }
    return false;
}

Qt::FocusReason FocusTracker::reasonOf(const QWidget* control) const
{
    return control && lastFocusIn_ == control ? lastReason_ : Qt::OtherFocusReason;
}

void FocusTracker::focusChanged(QWidget* old, QWidget* now)
{
    if (busy_ || stopped_ || !now || now->window() != window_)
        return;
    // Focus that arrives from outside the window (the window is shown or activated again) enters the
    // control that gets it, but no control is left.
    const bool moveInside = old && old->window() == window_;
    const bool firstFocus = std::exchange(justShown_, false);
    const Qt::FocusReason reason = reasonOf(now);
    busy_ = true;
    if (moveInside && isTracked(old) && exit_)
        exit_(old);
    // The exit may have put the focus back on the control it left, or on another one; enter only a
    // control that really has it, and never the one left again. Where the focus rests when the window
    // is not active (a message box was shown), it will be given back there.
    QWidget* rest = window_->focusWidget();
    if (rest && rest != old && isTracked(rest) && QApplication::focusWidget() == rest && enter_)
        enter_(rest);
    if (rest != now) {
        if (isTracked(rest))
            SelectText(rest); // sent there by the exit: the box holding a value at fault
    } else if (reason != Qt::MouseFocusReason && (moveInside || firstFocus)) {
        SelectText(now);
    }
    busy_ = false;
}

} // namespace platform
