/*
 * Draws a checkable face, raised on the button colour or sunken on its checked colour, with a
 * centred caption and a focus rectangle when it holds the focus. A click never flips its own
 * checked state.
 */
#include "platform/toggle_button.h"

#include "platform/key_hint.h"
#include "platform/line_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

ToggleButton::ToggleButton(QWidget* parent) : QAbstractButton(parent)
{
    // Clicks do not take the focus; only the program can give it.
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
}

void ToggleButton::setCheckedColor(const QColor& color)
{
    checkedColor_ = color;
    update();
}

void ToggleButton::setCaption(const QString& caption)
{
    // An unchanged caption returns early, so captionChanged reports real changes only.
    if (caption == text())
        return;
    SetCaptionKeepingKey(this, caption);
    emit captionChanged(caption);
}

bool ToggleButton::event(QEvent* event)
{
    return ButtonKeyEvent(this, event) || QAbstractButton::event(event);
}

// Left empty: a click leaves the checked state as the owner last set it.
void ToggleButton::nextCheckState() {}

void ToggleButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), isChecked() ? checkedColor_ : palette().color(QPalette::Button));
    DrawBevel(p, rect(), isChecked() ? Relief::Sunken : Relief::Raised);
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    if (hasFocus()) { // given by the program after the click: the focus stays visible here
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The 3-pixel inset keeps the focus rectangle inside the bevel.
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = isChecked() ? checkedColor_ : palette().color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace platform
