/*
 * Paints a colour fill, an optional one-pixel bevel and a centred caption. A left press and
 * release inside the panel, or its grabbed window shortcut, turns into the clicked signal.
 * Changing the caption repaints, emits captionChanged and announces the new name.
 */
#include "platform/panel.h"

#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/key_hint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace platform {

void DrawBevel(QPainter& p, const QRect& r, Bevel bevel)
{
    // Rectangles under two pixels in either direction get no bevel.
    if (bevel == Bevel::None || r.width() < 2 || r.height() < 2)
        return;
    // Lowered swaps the colours: gray at top-left, white at bottom-right.
    const QColor light = bevel == Bevel::Raised ? colours::White : colours::Gray;
    const QColor dark = bevel == Bevel::Raised ? colours::Gray : colours::White;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
    // QRect::bottom() and right() are the last rows and columns inside r, so the dark edges are
    // drawn inside it, over the light ones at the corners.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

Panel::Panel(QWidget* parent) : QWidget(parent), color_(palette().color(QPalette::Button))
{
    setFocusPolicy(Qt::NoFocus);
}

void Panel::setCaption(const QString& caption)
{
    // An unchanged caption brings no repaint, signal or announcement.
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    emit captionChanged(caption_);
    AnnounceNameChange(this);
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

void Panel::setShortcut(const QKeySequence& key)
{
    // Id 0 means no grab is held; the old grab is released before the new one, and an empty key
    // leaves none.
    if (keyId_ != 0)
        releaseShortcut(keyId_);
    key_ = key;
    keyId_ = key.isEmpty() ? 0 : grabShortcut(key, Qt::WindowShortcut);
}

void Panel::click()
{
    if (isEnabled())
        emit clicked();
}

bool Panel::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // Ambiguous shortcuts are swallowed without a click; either way the event counts as
        // handled.
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous() && CanBeClicked(this))
            click();
        return true;
    }
    if (ShowHintWithKey(this, event, key_))
        return true;
    return QWidget::event(event);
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
    // Only a left press arms the click; any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must also be inside the panel, so dragging out before releasing cancels the
    // click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace platform
