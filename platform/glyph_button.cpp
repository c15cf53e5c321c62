/*
 * A tool button that never takes the focus and paints its own face: a flat fill, then a sunken or
 * raised bevel chosen from glyphState(), then the glyph painter set by setGlyph(), then any text
 * centred on top. Key events go to ButtonKeyEvent before the tool button sees them. setFlat() and
 * setGlyph() only store their values and repaint. The painter receives the state to show, which
 * paintEvent may reduce to Up when the glyph has fewer than four images.
 */
#include "platform/glyph_button.h"

#include "platform/key_hint.h"
#include "platform/line_frame.h"

#include <QPainter>

namespace platform {

GlyphButton::GlyphButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void GlyphButton::setGlyph(GlyphPainter painter, int imageCount)
{
    glyph_ = std::move(painter);
    imageCount_ = imageCount;
    update();
}

void GlyphButton::setDownSilently()
{
    // blockSignals returns the earlier setting, and restoring it keeps any blocking that a caller
    // set up.
    const bool blocked = blockSignals(true);
    setChecked(true);
    blockSignals(blocked);
}

void GlyphButton::setFlat(bool flat)
{
    flat_ = flat;
    setAutoRaise(flat);
    update();
}

bool GlyphButton::event(QEvent* event)
{
    // When ButtonKeyEvent returns true, QToolButton never sees the event.
    return ButtonKeyEvent(this, event) || QToolButton::event(event);
}

GlyphState GlyphButton::glyphState() const
{
    // The order of the tests sets precedence: disabled beats everything, and a checked button held
    // by the mouse reports Pressed, not Down.
    if (!isEnabled())
        return GlyphState::Disabled;
    if (isDown())
        return GlyphState::Pressed;
    if (isChecked())
        return GlyphState::Down;
    return GlyphState::Up;
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const GlyphState state = glyphState();
    const bool sunken = state == GlyphState::Pressed || state == GlyphState::Down;
    if (sunken)
        DrawBevel(p, rect(), Relief::Sunken);
    else if (!flat_ || underMouse())
        DrawBevel(p, rect(), Relief::Raised);

    // A glyph of four images shows one per state; a glyph of fewer shows its up image when pressed or
    // down, and paints its own disabled image.
    GlyphState shown = state;
    // For example, with imageCount 1 a checked button still gets the sunken bevel and the
    // one-pixel shift, but its glyph is painted as Up.
    if (imageCount_ < 4 && (shown == GlyphState::Pressed || shown == GlyphState::Down))
        shown = GlyphState::Up;
    // The two-pixel inset keeps the glyph off the bevel; the sunken shift makes it appear pushed
    // in.
    QRect area = rect().adjusted(2, 2, -2, -2);
    if (sunken)
        area.translate(1, 1);
    if (glyph_)
        glyph_(p, area, shown);
    if (!text().isEmpty()) {
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
}

} // namespace platform
