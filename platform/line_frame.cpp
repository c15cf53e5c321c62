/*
 * Paints one-pixel frame lines with fillRect: a two-colour bevel or a black outline, chosen by the
 * QFrame shape and shadow set at construction.
 */
#include "platform/line_frame.h"

#include "platform/colours.h"

#include <QPainter>

namespace platform {

void DrawBevel(QPainter& p, const QRect& r, Relief relief)
{
    // Below two pixels a side, the light and dark edges would overlap.
    if (relief == Relief::Flat || r.width() < 2 || r.height() < 2)
        return;
    const QColor light = relief == Relief::Raised ? colours::White : colours::Gray;
    const QColor dark = relief == Relief::Raised ? colours::Gray : colours::White;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
    // The dark edges are drawn last, so they take the bottom-left and top-right corner pixels.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

LineFrame::LineFrame(int style, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(style);
}

void LineFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (frameShape() == QFrame::Panel) {
        // Any shadow other than Raised, Plain included, draws as sunken.
        DrawBevel(p, r, frameShadow() == QFrame::Raised ? Relief::Raised : Relief::Sunken);
    } else if (frameShape() == QFrame::Box) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colours::Black);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colours::Black);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colours::Black);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colours::Black);
    }
}

} // namespace platform
