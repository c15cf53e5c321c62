#include "platform/window_placer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// The start of a span of `length` at `wanted`, moved into [areaStart, areaStart + areaLength) as far as
// it fits.
int KeptInside(int wanted, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(wanted, areaStart, areaStart + areaLength - length);
}

// The frame around a window as the window system reports it: nothing before the window manager has
// framed the window (or where windows have no frame).
QMargins FrameMargins(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

QRect AvailableArea(const QWidget* window)
{
    const QScreen* s = window ? window->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

QPoint CentredOver(const QRect& anchor, const QSize& frame, const QRect& area)
{
    const int x = anchor.x() + (anchor.width() - frame.width()) / 2;
    const int y = anchor.y() + (anchor.height() - frame.height()) / 2;
    if (area.isEmpty())
        return {x, y};
    return {KeptInside(x, frame.width(), area.x(), area.width()),
            KeptInside(y, frame.height(), area.y(), area.height())};
}

QPoint BesideOrCentredOver(const QRect& anchor, const QSize& frame, const QRect& area)
{
    const int y =
        area.isEmpty() ? anchor.y() : KeptInside(anchor.y(), frame.height(), area.y(), area.height());
    const int right = anchor.x() + anchor.width();
    if (area.isEmpty() || right + frame.width() <= area.x() + area.width())
        return {right, y};
    if (anchor.x() - frame.width() >= area.x())
        return {anchor.x() - frame.width(), y};
    return CentredOver(anchor, frame, area);
}

QSize FittedInside(const QSize& wanted, const QMargins& margins, const QRect& area)
{
    if (area.isEmpty())
        return wanted;
    const QSize room = area.size().shrunkBy(margins);
    return QSize(std::clamp(room.width(), 1, std::max(wanted.width(), 1)),
                 std::clamp(room.height(), 1, std::max(wanted.height(), 1)));
}

WindowPlacer::WindowPlacer(QWidget* window, Placement placement, const QWidget* like)
    : QObject(window), window_(window), placement_(std::move(placement)), like_(like)
{
    window->installEventFilter(this);
}

void WindowPlacer::setPlacement(Placement placement, const QWidget* like)
{
    placement_ = std::move(placement);
    like_ = like;
}

void WindowPlacer::fitInside(const QSize& wanted, Area area)
{
    wanted_ = wanted;
    area_ = std::move(area);
}

bool WindowPlacer::fit(const QMargins& margins)
{
    if (!area_)
        return false;
    const QSize size = FittedInside(wanted_, margins, area_());
    if (size == window_->size())
        return false;
    window_->resize(size);
    return true;
}

void WindowPlacer::placeNow()
{
    const QMargins own = FrameMargins(window_);
    const bool known = !own.isNull();
    const QMargins margins = known ? own : like_ ? FrameMargins(like_->window()) : QMargins();
    fit(margins);
    if (!placement_)
        return;
    const std::optional<QPoint> at = placement_(window_->size().grownBy(margins));
    if (!at)
        return;
    awaitingFrame_ = !known;
    // A window not created yet is placed by its frame's corner, which the window manager honours once it
    // knows the frame; a window that exists is placed by its client area, inside the frame it has or will
    // have.
    if (!window_->testAttribute(Qt::WA_WState_Created))
        window_->move(*at);
    else
        window_->setGeometry(QRect(*at + QPoint(margins.left(), margins.top()), window_->size()));
}

void WindowPlacer::checkFramed()
{
    const QMargins margins = FrameMargins(window_);
    if (margins.isNull())
        return;
    awaitingFrame_ = false;
    const QPoint corner = window_->geometry().topLeft() - QPoint(margins.left(), margins.top());
    const bool resized = fit(margins);
    const std::optional<QPoint> at = placement_ ? placement_(window_->size().grownBy(margins)) : std::nullopt;
    if (at && (*at != corner || resized))
        window_->setGeometry(QRect(*at + QPoint(margins.left(), margins.top()), window_->size()));
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show: placeNow(); break;
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        // The first of these after the window manager has framed the window: one look whether the
        // guessed frame was right.
        if (awaitingFrame_)
            checkFramed();
        break;
    default: break;
    }
    return false;
}

} // namespace platform
