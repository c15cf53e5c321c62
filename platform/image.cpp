/*
 * Keeps the picture it is given and paints it unscaled from the control's top-left corner.
 */
#include "platform/image.h"

#include <QPainter>

namespace platform {

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QPoint(0, 0), picture_);
}

} // namespace platform
