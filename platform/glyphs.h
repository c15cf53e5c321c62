// The pictures on the windows' buttons, painted in logical pixels so they stay crisp at any
// device pixel ratio.
#pragma once

#include "platform/speed_button.h"

#include <QColor>
#include <QImage>

namespace glyphs {

platform::GlyphPainter Door();          // an open door (exit, close)
platform::GlyphPainter TwoSquares();    // two tilted squares (partial flows)
platform::GlyphPainter PipeBend();      // a pipe bend with a red spiral (loss coefficients)
platform::GlyphPainter Orifice();       // an orifice plate: two bars with a gap
platform::GlyphPainter CircledSymbol(); // a circled symbol (load units)
platform::GlyphPainter Globe();         // a globe (language)
platform::GlyphPainter QuestionMark();  // help
platform::GlyphPainter UpArrow();       // closes the partial-flow bar and the loss-coefficient panel
platform::GlyphPainter Reset();         // the orifice dialog's reset button

// A partial-flow button's picture: fractions drawn on their ground colours. Each entry is one
// fraction "n/d" (or a single digit) with its ground colour; G shows two, A three.
struct FractionCell {
    QString text;
    QColor ground;
};
platform::GlyphPainter Fractions(std::vector<FractionCell> cells, int imageWidth);

} // namespace glyphs
