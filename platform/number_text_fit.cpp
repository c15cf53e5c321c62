/*
 * Decides whether a number's text shows whole in a fixed-width place. The blanks on the side that
 * may run out are dropped, and the rest is measured with the caller's width function against the
 * room. FirstThatFits tries the candidates in order, then the no-value mark, then gives an empty
 * string.
 */
#include "platform/number_text_fit.h"

namespace numtext {

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The part of the text that must stay visible: without the blanks on the side that may run out.
QString VisiblePart(const QString& text, Anchor anchor)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    // Right-anchored text runs out at its left, so leading blanks are padding; "  7,07" is
    // measured as "7,07".
    if (anchor == Anchor::Right) {
        while (first < end && IsBlank(text[first]))
            ++first;
    } else {
        while (end > first && IsBlank(text[end - 1]))
            --end;
    }
    return text.mid(first, end - first);
}

} // namespace

bool FitsRoom(const QString& text, int room, Anchor anchor, const TextWidth& width)
{
    const QString visible = VisiblePart(text, anchor);
    // A text that is empty or all blanks fits even zero room.
    return visible.isEmpty() || width(visible) <= room;
}

QString FirstThatFits(std::initializer_list<QString> candidates, int room, Anchor anchor,
                      const TextWidth& width)
{
    for (const QString& text : candidates) {
        if (FitsRoom(text, room, anchor, width))
            return text;
    }
    const QString mark = QString::fromUtf16(NoValueMark);
    return FitsRoom(mark, room, anchor, width) ? mark : QString();
}

QString WholeOrNothing(const QString& text, int room, Anchor anchor, const TextWidth& width)
{
    return FirstThatFits({text}, room, anchor, width);
}

} // namespace numtext
