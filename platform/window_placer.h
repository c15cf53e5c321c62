// Where windows open, by their whole frame (title bar included): the placements, and the placer that keeps
// a window where its placement puts it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

namespace platform {

// The top-left corner of a frame of size `frame` centred over `anchor`, moved inside `area` as far as
// it fits there (its top-left corner stays inside when it is larger than the area).
QPoint CentredOver(const QRect& anchor, const QSize& frame, const QRect& area);
// Beside `anchor`, its top edge level with the anchor's: on the right when the area has room there, else
// on the left, else centred over the anchor.
QPoint BesideOrCentredOver(const QRect& anchor, const QSize& frame, const QRect& area);

// The client size of a window that wants `wanted`, made smaller where its frame (`margins` around the
// client area) would not fit inside `area`; an empty area leaves it as wanted.
QSize FittedInside(const QSize& wanted, const QMargins& margins, const QRect& area);

// The available area of the screen `window` stands on (the primary screen's for none); empty without a
// screen.
QRect AvailableArea(const QWidget* window);

// Keeps a top-level window where a placement puts its frame: each time the window is shown, and once
// more as soon as the window manager has framed it. Before the first showing the frame is not known;
// its size is then taken from `like`, a window with the same decoration, so that the first showing
// already stands in place and the second look only mends a wrong guess.
class WindowPlacer : public QObject {
public:
    // Gives the top-left corner for a frame of the given size, or nothing to leave the window where it is.
    using Placement = std::function<std::optional<QPoint>(const QSize& frame)>;

    // Gives the rectangle the window's frame is to stay inside, or an empty one for no bound.
    using Area = std::function<QRect()>;

    WindowPlacer(QWidget* window, Placement placement, const QWidget* like = nullptr);
    void setPlacement(Placement placement, const QWidget* like = nullptr);
    // From now on gives the window the client size `wanted` each time before it is placed, made smaller
    // where its frame would not fit inside the area (FittedInside).
    void fitInside(const QSize& wanted, Area area);
    void placeNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkFramed();
    // Gives the window its fitted size for a frame of these margins; tells whether the size changed.
    bool fit(const QMargins& margins);

    QWidget* window_;
    Placement placement_;
    QSize wanted_;
    Area area_;
    QPointer<const QWidget> like_;
    bool awaitingFrame_ = false;
};

} // namespace platform
