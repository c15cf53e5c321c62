#include "platform/speed_button.h"

#include "platform/key_hint.h"
#include "platform/panel.h"

#include <QPainter>
#include <QShortcutEvent>

namespace platform {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SpeedButton::setGlyph(GlyphPainter painter, int imageCount)
{
    glyph_ = std::move(painter);
    imageCount_ = imageCount;
    update();
}

void SpeedButton::setDownSilently()
{
    const bool blocked = blockSignals(true);
    setChecked(true);
    blockSignals(blocked);
}

void SpeedButton::setFlat(bool flat)
{
    flat_ = flat;
    setAutoRaise(flat);
    update();
}

void SpeedButton::setCaption(const QString& caption)
{
    // A button's text brings its own key (the letter after '&', or none); a caption without one keeps
    // the key the button was given.
    const QKeySequence key = shortcut();
    setText(caption);
    if (QKeySequence::mnemonic(caption).isEmpty() && shortcut() != key)
        setShortcut(key);
}

bool SpeedButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // The platform's button clicks a moment later, after showing itself pressed; ours clicks now.
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous() && CanBeClicked(this))
            click();
        return true;
    }
    if (ShowHintWithKey(this, event, shortcut()))
        return true;
    return QToolButton::event(event);
}

GlyphState SpeedButton::glyphState() const
{
    if (!isEnabled())
        return GlyphState::Disabled;
    if (isDown())
        return GlyphState::Pressed;
    if (isChecked())
        return GlyphState::Down;
    return GlyphState::Up;
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const GlyphState state = glyphState();
    const bool sunken = state == GlyphState::Pressed || state == GlyphState::Down;
    if (sunken)
        DrawBevel(p, rect(), Bevel::Lowered);
    else if (!flat_ || underMouse())
        DrawBevel(p, rect(), Bevel::Raised);

    // Four-image glyphs show their images in four states; simpler glyphs show the up image when pressed
    // or down, and are greyed when disabled, as the platform greys a one-image glyph.
    GlyphState shown = state;
    if (imageCount_ < 4 && (shown == GlyphState::Pressed || shown == GlyphState::Down))
        shown = GlyphState::Up;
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
