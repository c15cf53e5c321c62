/*
 * Gives a top-level widget a fixed size and frame and filters its events to swallow Escape and to
 * report showings and title changes. A WindowPlacer centres the window over its owner's window
 * while that window is visible, or on its screen once centerOnScreen swaps the placement. The
 * destructor stops the window's focus trackers before its controls are destroyed.
 */
#include "platform/fixed_size_window.h"

#include "platform/accessible.h"
#include "platform/focus_tracker.h"
#include "platform/window_placer.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

FixedSizeWindow::FixedSizeWindow(QWidget* window) : QObject(window), window_(window)
{
    // setWindowFlags replaces every flag, so only a dialog stays a dialog and any other type
    // becomes a plain window.
    const Qt::WindowFlags kind = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->installEventFilter(this);
    if (QWidget* parent = window->parentWidget()) {
        // Guarded, so once the owner is destroyed the placement lambda sees null and returns no
        // place.
        const QPointer<QWidget> owner = parent->window();
        placer_ = new WindowPlacer(
            window,
            [owner](const QSize& frame) -> std::optional<QPoint> {
                if (!owner || !owner->isVisible())
                    return std::nullopt;
                return CentredOver(owner->frameGeometry(), frame, AvailableArea(owner));
            },
            owner);
    }
}

FixedSizeWindow::~FixedSizeWindow()
{
    // The window is deleting its children: those gone already are null in its list.
    for (QObject* child : window_->children()) {
        if (auto* tracker = qobject_cast<FocusTracker*>(child))
            tracker->stop();
    }
}

void FixedSizeWindow::setClientSize(int width, int height)
{
    window_->setFixedSize(width, height);
}

void FixedSizeWindow::setClientHeight(int height)
{
    window_->setFixedSize(window_->width(), height);
}

void FixedSizeWindow::centerOnScreen()
{
    // Centres the frame within the screen's available area; an empty area gives no place.
    auto onScreen = [window = window_](const QSize& frame) -> std::optional<QPoint> {
        const QRect area = AvailableArea(window);
        if (area.isEmpty())
            return std::nullopt;
        return CentredOver(area, frame, area);
    };
    // A window with a parent already has a placer from the constructor, so its placement is
    // replaced rather than a second placer added.
    if (placer_)
        placer_->setPlacement(onScreen);
    else
        placer_ = new WindowPlacer(window_, onScreen);
    placer_->placeNow();
}

bool FixedSizeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept(); // no cancel button: Escape does nothing
        // Returning true keeps Escape from ever reaching the window.
        return true;
    }
    if (event->type() == QEvent::Show)
        emit shown();
    // A new title (a language change) is the window's new name for a screen reader.
    if (event->type() == QEvent::WindowTitleChange)
        AnnounceNameChange(window_);
    // Every other event still reaches the window.
    return false;
}

} // namespace platform
