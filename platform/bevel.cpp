/*
 * Paints two decorations that pass every mouse event through to what lies beneath: a frame drawn
 * by DrawBevel in its lowered or raised style, and a black one-pixel rectangle outline, white
 * inside when filled.
 */
#include "platform/bevel.h"

#include <QPainter>

namespace platform {

BevelFrame::BevelFrame(QWidget* parent, Bevel style) : QWidget(parent), style_(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawBevel(p, rect(), style_);
}

Shape::Shape(QWidget* parent, bool filled) : QWidget(parent), filled_(filled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (filled_)
        p.fillRect(rect(), Qt::white);
    const QRect r = rect();
    // rect().bottom() and right() are the last pixel row and column (height−1 and width−1), so
    // each one-pixel edge lies inside the widget.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
}

} // namespace platform
