/*
 * Builds the painters for the tool-bar glyphs: each returned callable fills a shape into the
 * rectangle a button hands it, shaded by the button's state. Every named glyph is a coloured
 * square from one shared factory; only the fraction strip draws text, cell by cell.
 */
#include "app/glyphs.h"

#include <QPainter>

namespace glyphs {

namespace {

platform::GlyphPainter Placeholder(QColor colour)
{
    return [colour](QPainter& p, const QRect& r, platform::GlyphState state) {
        // A 14-pixel square centred in the button's rectangle: for a centre at 10,10 it spans 3 to
        // 16 on both axes.
        const QRect box(r.center().x() - 7, r.center().y() - 7, 14, 14);
        p.fillRect(box, state == platform::GlyphState::Disabled ? QColor(Qt::gray) : colour);
    };
}

} // namespace

platform::GlyphPainter Door() { return Placeholder(QColor(150, 90, 30)); }
platform::GlyphPainter TwoSquares() { return Placeholder(QColor(0, 0, 160)); }
platform::GlyphPainter PipeBend() { return Placeholder(QColor(200, 0, 0)); }
platform::GlyphPainter Orifice() { return Placeholder(Qt::black); }
platform::GlyphPainter CircledSymbol() { return Placeholder(QColor(0, 120, 0)); }
platform::GlyphPainter Globe() { return Placeholder(QColor(0, 100, 220)); }
platform::GlyphPainter QuestionMark() { return Placeholder(QColor(0, 0, 128)); }
platform::GlyphPainter UpArrow() { return Placeholder(Qt::black); }
platform::GlyphPainter Reset() { return Placeholder(QColor(0, 128, 128)); }

platform::GlyphPainter Fractions(std::vector<FractionCell> cells, int imageWidth)
{
    return [cells, imageWidth](QPainter& p, const QRect& r, platform::GlyphState state) {
        const QRect image(r.center().x() - imageWidth / 2, r.center().y() - 8, imageWidth, 16);
        // Integer division: a 50-pixel image over 3 cells gives 16 pixels each, so the last 2
        // pixels of the image stay unpainted.
        const int cellWidth = imageWidth / int(cells.size());
        for (int i = 0; i < int(cells.size()); ++i) {
            const QRect cell(image.left() + i * cellWidth, image.top(), cellWidth, 16);
            // Disabled and pressed share the olive ground, whatever each cell's own colour; only
            // the Down state turns the text yellow.
            const bool olive = state == platform::GlyphState::Disabled || state == platform::GlyphState::Pressed;
            p.fillRect(cell, olive ? QColor(96, 96, 0) : cells[i].ground);
            p.setPen(state == platform::GlyphState::Down ? QColor(255, 255, 0) : QColor(Qt::black));
            p.drawText(cell, Qt::AlignCenter, cells[i].text);
        }
    };
}

} // namespace glyphs
