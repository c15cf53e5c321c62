#include "platform/focus_tracker.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace platform {

FocusTracker::FocusTracker(QWidget* window) : QObject(window), window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusTracker::focusChanged);
}

void FocusTracker::track(QWidget* control)
{
    tracked_.emplace_back(control);
}

bool FocusTracker::isTracked(const QWidget* control) const
{
    return control && std::any_of(tracked_.begin(), tracked_.end(),
                                  [control](const QPointer<QWidget>& w) { return w == control; });
}

void FocusTracker::focusChanged(QWidget* old, QWidget* now)
{
    if (busy_ || stopped_ || !now || now->window() != window_)
        return;
    // Focus that arrives from outside the window (the window is shown or activated again) enters the
    // control that gets it, but no control is left.
    const bool moveInside = old && old->window() == window_;
    busy_ = true;
    if (moveInside && isTracked(old) && exit_)
        exit_(old);
    // The exit may have put the focus back on the control it left; enter only what really has it.
    if (isTracked(now) && QApplication::focusWidget() == now && enter_)
        enter_(now);
    busy_ = false;
}

} // namespace platform
