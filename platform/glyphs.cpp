// The button pictures are pixel art: every picture is a grid of logical pixels painted with fillRect, so
// it has no antialiasing blends and stays crisp at any device pixel ratio.
#include "platform/glyphs.h"

#include "platform/colours.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::glyphs {

namespace {

// A picture as rows of palette letters; '.' is transparent.
using Art = std::vector<std::string_view>;

// Any letter not listed, '.' included, gives a default-constructed QColor; PaintArt never asks for
// '.'.
QColor PaletteColour(char letter)
{
    switch (letter) {
    case 'k': return colours::Black;
    case 'w': return colours::White;
    case 'g': return colours::Gray;
    case 's': return colours::Silver;
    case 'd': return QColor(96, 48, 0);    // dark brown
    case 'b': return QColor(160, 90, 30);  // brown
    case 'o': return QColor(208, 148, 80); // light brown
    case 'y': return QColor(255, 204, 0);  // brass
    case 'r': return QColor(224, 0, 0);
    case 'n': return colours::Navy;        // navy
    case 'u': return QColor(64, 144, 232); // sea blue
    case 'c': return colours::Aqua;
    case 'G': return QColor(0, 144, 0); // land green
    case 't': return colours::Teal;     // teal
    default: return {};
    }
}

// The disabled image keeps the picture's shapes in greys only, lighter and with less contrast.
QColor Greyed(const QColor& c)
{
    // Luminance uses weights of 30, 59 and 11 per hundred, squeezed into 96..236: white gives 96 +
    // 255 * 140 / 255 = 236, black gives 96.
    const int lum = (c.red() * 30 + c.green() * 59 + c.blue() * 11) / 100;
    const int grey = 96 + lum * 140 / 255;
    return QColor(grey, grey, grey);
}

// Paints `art` centred in `area`, one fillRect per run of equal pixels; nothing falls outside `area`.
void PaintArt(QPainter& p, const QRect& area, const Art& art, bool disabled)
{
    // The width comes from the first row and is used to centre every row. A 16-pixel picture in an
    // 18-pixel area starts one pixel in; a picture wider than the area gets a negative offset and
    // is cropped by the checks below.
    const int height = int(art.size());
    const int width = height ? int(art.front().size()) : 0;
    const int left = area.left() + (area.width() - width) / 2;
    const int top = area.top() + (area.height() - height) / 2;
    for (int row = 0; row < height; ++row) {
        const int y = top + row;
        // Rows that fall above or below the area are skipped entirely.
        if (y < area.top() || y > area.bottom())
            continue;
        const std::string_view line = art[row];
        // Each pass takes one run of equal letters. In "..dd" the '.' run at columns 0–1 paints
        // nothing, and the 'd' run at columns 2–3 becomes a single fillRect two pixels wide.
        for (int col = 0; col < int(line.size());) {
            const char letter = line[col];
            int end = col + 1;
            while (end < int(line.size()) && line[end] == letter)
                ++end;
            // The run is clipped to the area horizontally; a run that lies wholly outside gives x0
            // > x1 and is skipped.
            const int x0 = std::max(left + col, area.left());
            const int x1 = std::min(left + end - 1, area.right());
            if (letter != '.' && x0 <= x1) {
                const QColor colour = PaletteColour(letter);
                p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), disabled ? Greyed(colour) : colour);
            }
            col = end;
        }
    }
}

// The picture is copied into the closure. Its string_views point at string literals, which last
// for the whole program, so the painter stays valid after the call. Only Disabled is greyed; every
// other state paints the picture's own colours.
GlyphPainter ArtGlyph(Art art)
{
    return [art = std::move(art)](QPainter& p, const QRect& area, GlyphState state) {
        PaintArt(p, area, art, state == GlyphState::Disabled);
    };
}

// Pixel pictures, one string a row: kept as drawn.
// clang-format off
const Art DoorArt = {
    "..dd............",
    "..doddddddddddd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..doybddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..dobbddkkkkkkd.",
    "..ddddddsssssss.",
};

const Art SquaresArt = {
    "....n...........",
    "...ncn..........",
    "..ncccn.........",
    ".ncccccn........",
    "ncccccccn.......",
    ".ncccccn..n.....",
    "..ncccn..nun....",
    "...ncn..nuuun...",
    "....n..nuuuuun..",
    "......nuuuuuuun.",
    ".....nuuuuuuuuun",
    "......nuuuuuuun.",
    ".......nuuuuun..",
    "........nuuun...",
    ".........nun....",
    "..........n.....",
};

const Art PipeBendArt = {
    "................",
    "kkkk............",
    "kssskkk.........",
    "ksssssskk.......",
    "kssssssssk......",
    "kssssrrrssk.....",
    "ksssrsssrssk....",
    "kssrssrssrssk...",
    "kssrsrsrsrssk...",
    "kssrsrssrssssk..",
    "kssrssrrsssssk..",
    "kkssrssssssssk..",
    "..ksssssssssssk.",
    "...kssssssssssk.",
    "....ksssssssssk.",
    "....kkkkkkkkkkk.",
};

const Art OrificeArt = {
    ".......kk.......",
    "ggggggg..ggggggg",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    "................",
    ".nnnnnnnnnnnnn..",
    ".nnnnnnnnnnnnnn.",
    "...........nn...",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    ".......kk.......",
    "ggggggg..ggggggg",
    ".......kk.......",
};

const Art CircledSigmaArt = {
    ".....nnnnnn.....",
    "...nnwwwwwwnn...",
    "..nwwwwwwwwwwn..",
    ".nwwwkkkkkkwwwn.",
    ".nwwwkkwwwkwwwn.",
    "nwwwwwkkwwwwwwwn",
    "nwwwwwwkkwwwwwwn",
    "nwwwwwwwkkwwwwwn",
    "nwwwwwwwkkwwwwwn",
    "nwwwwwwkkwwwwwwn",
    "nwwwwwkkwwwwwwwn",
    ".nwwwkkwwwkwwwn.",
    ".nwwwkkkkkkwwwn.",
    "..nwwwwwwwwwwn..",
    "...nnwwwwwwnn...",
    ".....nnnnnn.....",
};

const Art GlobeArt = {
    ".....nnnnnn.....",
    "...nnuuGGuunn...",
    "..nuuuGGGGuuun..",
    ".nuGGuGGGuuuuun.",
    ".nuGGGGGuuuuuun.",
    "nuuGGGGuuuuGGuun",
    "nuuuGGGuuuGGGGun",
    "nuuuuGGuuuGGGGGn",
    "nuuuuuGuuuuGGGGn",
    "nuuuuuuuuuuGGGun",
    "nuuuuuuuuuuGGuun",
    ".nuuuuGGuuuuGun.",
    ".nuuuGGGGuuuuun.",
    "..nuuuGGGuuuun..",
    "...nnuuuuuunn...",
    ".....nnnnnn.....",
};

const Art QuestionArt = {
    "................",
    ".....nnnnnn.....",
    "....nnnnnnnn....",
    "...nnn....nnn...",
    "...nnn....nnn...",
    "..........nnn...",
    ".........nnn....",
    "........nnn.....",
    ".......nnn......",
    ".......nnn......",
    ".......nnn......",
    "................",
    ".......nnn......",
    ".......nnn......",
    ".......nnn......",
    "................",
};

// Nine pixels square rather than sixteen, this picture is centred by PaintArt like the others.
const Art UpArrowArt = {
    "....k....",
    "...kkk...",
    "..kkkkk..",
    ".kkkkkkk.",
    "kkkkkkkkk",
    "...kkk...",
    "...kkk...",
    "...kkk...",
    "...kkk...",
};

const Art ResetArt = {
    ".........t......",
    "......ttttt.....",
    "....tttttttt....",
    "...ttttttttt....",
    "..tttt...tt.....",
    "..ttt....t......",
    ".ttt............",
    ".ttt..........t.",
    ".ttt........ttt.",
    ".ttt........ttt.",
    "..ttt......ttt..",
    "..tttt....tttt..",
    "...tttttttttt...",
    "....tttttttt....",
    "......tttt......",
    "................",
};
// clang-format on

// Digits of a 3 × 5 pixel font, one bit per pixel, rows top to bottom, the high bit on the left.
constexpr std::array<std::array<std::uint8_t, 5>, 10> DigitRows = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// Draws a digit with its top-left corner at (x, y), each font pixel `scale` logical pixels square.
void DrawDigit(QPainter& p, QChar digit, int x, int y, int scale, const QColor& colour)
{
    // A character whose digit value is outside 0–9 (digitValue gives -1 for non-digits) draws
    // nothing.
    const int value = digit.digitValue();
    if (value < 0 || value > 9)
        return;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            // 4 >> col tests bit 4 for the left column, 2 for the middle and 1 for the right; a
            // row value of 5 lights the left and right pixels.
            if (DigitRows[value][row] & (4 >> col))
                p.fillRect(x + col * scale, y + row * scale, scale, scale, colour);
        }
    }
}

// One cell of a partial-flow picture: a stacked fraction (numerator, bar, denominator), or a single
// digit drawn twice as large.
void DrawCell(QPainter& p, const QRect& cell, const QString& text, const QColor& ground, const QColor& ink)
{
    // The ground is filled even when the text is empty, so an empty cell shows just its colour.
    p.fillRect(cell, ground);
    const int slash = int(text.indexOf(u'/'));
    if (slash < 0) {
        // A single digit at scale 2 is 6 by 10 pixels; in a 16-by-16 cell it starts 5 pixels in
        // and 3 down.
        const int x = cell.left() + (cell.width() - 6) / 2;
        const int y = cell.top() + (cell.height() - 10) / 2;
        if (!text.isEmpty())
            DrawDigit(p, text.front(), x, y, 2, ink);
        return;
    }
    // A fraction is 3 by 13 pixels. The numerator fills rows 0–4, the five-pixel bar sits at row 6
    // and overhangs one pixel on each side, and the denominator fills rows 8–12. Only the first
    // character on each side of the slash is drawn.
    const int x = cell.left() + (cell.width() - 3) / 2;
    const int y = cell.top() + (cell.height() - 13) / 2;
    DrawDigit(p, text.at(0), x, y, 1, ink);
    p.fillRect(x - 1, y + 6, 5, 1, ink);
    // A text ending in '/' draws the numerator and bar without a denominator.
    if (slash + 1 < text.size())
        DrawDigit(p, text.at(slash + 1), x, y + 8, 1, ink);
}

} // namespace

// Each call returns a fresh painter holding its own copy of the picture.
GlyphPainter Door()
{
    return ArtGlyph(DoorArt);
}
GlyphPainter TwoSquares()
{
    return ArtGlyph(SquaresArt);
}
GlyphPainter PipeBend()
{
    return ArtGlyph(PipeBendArt);
}
GlyphPainter Orifice()
{
    return ArtGlyph(OrificeArt);
}
GlyphPainter CircledSymbol()
{
    return ArtGlyph(CircledSigmaArt);
}
GlyphPainter Globe()
{
    return ArtGlyph(GlobeArt);
}
GlyphPainter QuestionMark()
{
    return ArtGlyph(QuestionArt);
}
GlyphPainter UpArrow()
{
    return ArtGlyph(UpArrowArt);
}
GlyphPainter Reset()
{
    return ArtGlyph(ResetArt);
}

GlyphPainter Fractions(std::vector<FractionCell> cells, int imageWidth)
{
    return [cells = std::move(cells), imageWidth](QPainter& p, const QRect& area, GlyphState state) {
        // With no cells, nothing is painted, not even a ground.
        if (cells.empty())
            return;
        // The picture is imageWidth by 16 pixels, centred in the area.
        const QRect image(area.left() + (area.width() - imageWidth) / 2,
                          area.top() + (area.height() - 16) / 2, imageWidth, 16);
        // Disabled and Pressed replace every ground with one olive colour, and Down switches the
        // ink to yellow. Pressed and Down reach this painter only when the button was given four
        // images.
        const bool olive = state == GlyphState::Disabled || state == GlyphState::Pressed;
        const QColor ink = state == GlyphState::Down ? colours::Yellow : colours::Black;
        const int n = int(cells.size());
        // save and restore keep the clip below from leaking into the button's later text painting.
        p.save();
        p.setClipRect(area & image,
                      Qt::IntersectClip); // a narrow button cuts the picture, as a bitmap would be cut
        for (int i = 0; i < n; ++i) {
            // Cell edges come from integer division, so the widths differ by at most one. With
            // imageWidth 32 and three cells, the edges are at 0, 10, 21 and 32, giving widths of
            // 10, 11 and 11.
            const int x0 = image.left() + i * imageWidth / n;
            const int x1 = image.left() + (i + 1) * imageWidth / n;
            const QRect cell(x0, image.top(), x1 - x0, 16);
            DrawCell(p, cell, cells[i].text, olive ? QColor(96, 96, 0) : cells[i].ground, ink);
        }
        p.restore();
    };
}

} // namespace platform::glyphs
