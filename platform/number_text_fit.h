// Numbers in places of fixed width: a number is shown whole or not at all, never with digits cut off.
//
// Widths come from a function the caller passes (the control's font metrics), so the decision itself
// needs no widget. A place anchors its text at one edge and lets it run out at the other: a right-aligned
// readout (or an edit box scrolled to its end) loses its leading characters first, a left-aligned cell its
// trailing ones. Blanks on the side that runs out are padding, so they may run out; every other character
// has to fit.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

namespace numtext {

// Written in place of a number that its place cannot hold, as for a value that is not finite.
inline constexpr char16_t NoValueMark[] = u"---";

enum class Anchor { Left, Right };

using TextWidth = std::function<int(const QString&)>;

// Whether `text` shows whole in a place `room` pixels wide that anchors it at `anchor`.
bool FitsRoom(const QString& text, int room, Anchor anchor, const TextWidth& width);

// The first of `candidates` that fits; the no-value mark when none does and the mark fits; else nothing.
QString FirstThatFits(std::initializer_list<QString> candidates, int room, Anchor anchor,
                      const TextWidth& width);

// `text` when it fits, else the no-value mark (or nothing where not even the mark fits).
QString WholeOrNothing(const QString& text, int room, Anchor anchor, const TextWidth& width);

} // namespace numtext
