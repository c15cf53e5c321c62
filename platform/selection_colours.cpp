/*
 * Copies a palette and sets the readable selection colours in its active and inactive groups; the
 * disabled group keeps its own.
 */
#include "platform/selection_colours.h"

namespace platform {

QPalette WithReadableSelection(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, SelectionBackground);
        palette.setColor(group, QPalette::HighlightedText, SelectionText);
    }
    return palette;
}

} // namespace platform
