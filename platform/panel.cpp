#include "platform/panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

void DrawBevel(QPainter& p, const QRect& r, Bevel bevel)
{
    if (bevel == Bevel::None || r.width() < 2 || r.height() < 2)
        return;
    const QColor light = bevel == Bevel::Raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const QColor dark = bevel == Bevel::Raised ? QColor(128, 128, 128) : QColor(255, 255, 255);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

Panel::Panel(QWidget* parent) : QWidget(parent), color_(palette().color(QPalette::Button))
{
    setFocusPolicy(Qt::NoFocus);
}

void Panel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Panel::setOuterBevel(Bevel bevel)
{
    bevel_ = bevel;
    update();
}

void Panel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), color_);
    DrawBevel(p, rect(), bevel_);
    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace platform
