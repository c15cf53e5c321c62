/*
 * When the whole text fits, the label paints normally. Otherwise it draws its own frame and the
 * replacement text, placed where QLabel would have put it.
 */
#include "platform/number_readout.h"

#include "platform/colours.h"
#include "platform/text_room.h"

#include <QPainter>
#include <QStyle>

namespace platform {

NumberReadout::NumberReadout(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetColor(this, Qt::white);
}

QString NumberReadout::shownText() const
{
    return ShownNumber(this, text());
}

void NumberReadout::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    // Leaving painting to QLabel whenever nothing is replaced keeps QLabel's own layout.
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // Where a framed label puts its text: indented by half an x on the side it is aligned to.
    const int indent = QFontMetrics(font()).horizontalAdvance(u'x') / 2;
    QRect room = contentsRect();
    // With the default right alignment, the text ends half an x-width before the frame's inner
    // edge.
    if (alignment() & Qt::AlignRight)
        room.setRight(room.right() - indent);
    else if (alignment() & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

} // namespace platform
