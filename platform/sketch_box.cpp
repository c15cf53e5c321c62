/*
 * Keeps the box's canvas matched to the box's size and pixel ratio, remaking it blank in the
 * ground colour on any change; painting only copies the canvas.
 */
#include "platform/sketch_box.h"

#include <QPainter>

namespace platform {

SketchBox::SketchBox(QWidget* parent, const QColor& ground) : QWidget(parent), ground_(ground)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setBrushColor(ground_);
    ensureCanvas();
}

void SketchBox::ensureCanvas()
{
    const qreal dpr = devicePixelRatioF();
    // A null image also forces a reset, so a canvas that was never reset gets its image.
    if (canvas_.width() == width() && canvas_.height() == height() && canvas_.devicePixelRatio() == dpr &&
        !canvas_.image().isNull())
        return;
    canvas_.reset(width(), height(), dpr, ground_);
}

void SketchBox::resizeEvent(QResizeEvent*)
{
    ensureCanvas();
}

void SketchBox::paintEvent(QPaintEvent*)
{
    ensureCanvas();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), canvas_.image());
}

} // namespace platform
