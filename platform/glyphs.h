// The pictures on the windows' buttons, painted in logical pixels so they stay crisp at any
// device pixel ratio.
#pragma once

#include "platform/glyph_button.h"

#include <QColor>
#include <QImage>

namespace platform::glyphs {

GlyphPainter Door();          // an open door (exit, close)
GlyphPainter TwoSquares();    // two tilted squares (partial flows)
GlyphPainter PipeBend();      // a pipe bend with a red spiral (loss coefficients)
GlyphPainter Orifice();       // an orifice plate: two bars with a gap
GlyphPainter CircledSymbol(); // a circled symbol (load units)
GlyphPainter Globe();         // a globe (language)
GlyphPainter QuestionMark();  // help
GlyphPainter UpArrow();       // closes the partial-flow bar and the loss-coefficient panel
GlyphPainter Reset();         // the orifice dialog's reset button

// A partial-flow button's picture: fractions drawn on their ground colours. Each entry is one
// fraction "n/d" (or a single digit) with its ground colour; G shows two, A three.
struct FractionCell {
    QString text;
    QColor ground;
};
GlyphPainter Fractions(std::vector<FractionCell> cells, int imageWidth);

} // namespace platform::glyphs
