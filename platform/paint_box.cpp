/*
 * Keeps a canvas matching the widget's size and pixel ratio, paints by copying it, and passes
 * mouse presses, moves and releases on as signals with widget coordinates.
 */
#include "platform/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PaintBox::PaintBox(QWidget* parent, const QColor& color) : QWidget(parent), color_(color)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setBrushColor(color_);
    ensureCanvas();
}

void PaintBox::ensureCanvas()
{
    const qreal dpr = devicePixelRatioF();
    if (canvas_.width() == width() && canvas_.height() == height() && canvas_.devicePixelRatio() == dpr &&
        !canvas_.image().isNull())
        return;
    // A new canvas is only a fill of the box colour, so the next paint asks the owner to draw
    // again.
    canvas_.reset(width(), height(), dpr, color_);
    drawn_ = false;
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    ensureCanvas();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    ensureCanvas();
    if (!drawn_) {
        // Set before emitting, so a paint event raised from the handler does not emit again.
        drawn_ = true;
        emit paint();
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), canvas_.image());
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->position().toPoint());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event->position().toPoint());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(event->position().toPoint());
}

} // namespace platform
