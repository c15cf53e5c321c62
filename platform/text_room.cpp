/*
 * Measures the pixels a label or edit box leaves for its text, and decides through numtext whether
 * a number shows whole there. ShownNumber joins a label's room, the edge it anchors text at and
 * its font's widths.
 */
#include "platform/text_room.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {

// QLineEdit keeps this many pixels between its contents and the text on either side.
constexpr int EditHorizontalMargin = 2;

} // namespace

int TextRoom(const QLabel* label)
{
    // contentsRect already leaves out the frame; the margin is taken on both sides.
    int room = label->contentsRect().width() - 2 * label->margin();
    if (label->indent() > 0)
        room -= label->indent();
    else if (label->indent() < 0 && label->frameWidth() > 0)
        room -= QFontMetrics(label->font()).horizontalAdvance(u'x') / 2;
    return room;
}

int TextRoom(const QLineEdit* edit)
{
    // Builds the style option the way the edit box paints, so the style gives the same contents
    // rectangle.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // Example: contents 100 wide, no text margins: 100 − 4 − 1 = 95.
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * EditHorizontalMargin - 1;
}

numtext::TextWidth TextWidthIn(const QWidget* control)
{
    // Widths come from the font the control has at this call; later font changes are not seen.
    return [metrics = QFontMetrics(control->font())](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
}

numtext::Anchor AnchorOf(const QLabel* label)
{
    // Only right alignment anchors right; centred text counts as left.
    return label->alignment() & Qt::AlignRight ? numtext::Anchor::Right : numtext::Anchor::Left;
}

QString ShownNumber(const QLabel* label, const QString& number)
{
    return numtext::WholeOrNothing(number, TextRoom(label), AnchorOf(label), TextWidthIn(label));
}

} // namespace platform
