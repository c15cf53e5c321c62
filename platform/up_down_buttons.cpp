/*
 * Paints one widget split at half its height into an up and a down face, and turns presses and
 * keys into upClicked or downClicked. A left press stores the half it hit in pressed_, which
 * paintEvent reads to sink that face. The release clears it and reports only when it lands on the
 * same half, so dragging off cancels the click.
 */
#include "platform/up_down_buttons.h"

#include "platform/line_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace platform {

UpDownButtons::UpDownButtons(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

UpDownButtons::Half UpDownButtons::halfAt(const QPoint& pos) const
{
    if (!rect().contains(pos))
        return Half::None;
    // An odd height gives the extra row to the down half: height 15 gives mid 7, rows 0–6 up, 7–14
    // down.
    return pos.y() < height() / 2 ? Half::Up : Half::Down;
}

void UpDownButtons::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int mid = height() / 2;
    const QRect up(0, 0, width(), mid);
    const QRect down(0, mid, width(), height() - mid);
    for (const QRect& r : {up, down}) {
        p.fillRect(r, palette().color(QPalette::Button));
        const bool isPressed = (r == up && pressed_ == Half::Up) || (r == down && pressed_ == Half::Down);
        DrawBevel(p, r, isPressed ? Relief::Sunken : Relief::Raised);
    }
    // Small triangles, 5 pixels wide and 3 high, centred in each half.
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? Qt::black : Qt::gray);
    const int cx = width() / 2;
    // Each triangle is 3 rows high, centred in its half: mid 7 gives upTop 2; height 15 gives
    // downTop 7 + (8 − 3) / 2 = 9.
    const int upTop = (mid - 3) / 2;
    const int downTop = mid + (height() - mid - 3) / 2;
    p.drawPolygon(QPolygon({QPoint(cx, upTop), QPoint(cx + 2, upTop + 2), QPoint(cx - 2, upTop + 2)}));
    p.drawPolygon(QPolygon({QPoint(cx - 2, downTop), QPoint(cx + 2, downTop), QPoint(cx, downTop + 2)}));
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // A cosmetic pen draws a rectangle one pixel wider and taller than given, so this lies one
        // pixel inside each edge.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void UpDownButtons::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = halfAt(event->position().toPoint());
    update();
}

void UpDownButtons::mouseReleaseEvent(QMouseEvent* event)
{
    const Half released = halfAt(event->position().toPoint());
    const Half was = pressed_;
    // Any button's release clears the pressed face, even one that reports nothing.
    pressed_ = Half::None;
    update();
    if (event->button() != Qt::LeftButton || released != was)
        return;
    if (was == Half::Up)
        emit upClicked();
    else if (was == Half::Down)
        emit downClicked();
}

void UpDownButtons::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys report at once, with no face drawn sunken; other keys go on to QWidget.
    if (event->key() == Qt::Key_Up)
        emit upClicked();
    else if (event->key() == Qt::Key_Down)
        emit downClicked();
    else
        QWidget::keyPressEvent(event);
}

} // namespace platform
