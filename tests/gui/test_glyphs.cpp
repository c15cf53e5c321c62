// The button pictures: painted inside the area they are given, crisp at device pixel ratio 2, greyed
// when disabled, and the partial-flow pictures in their four images with the colours the user reads.
#include "platform/glyphs.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::GlyphPainter;
using platform::GlyphState;

const QRgb Sentinel = qRgb(1, 2, 3); // a colour no picture uses
const QColor Cyan(0, 255, 255), Green(0, 255, 0), Magenta(255, 0, 255);
const QColor Olive(96, 96, 0), Yellow(255, 255, 0), Black(0, 0, 0);
const GlyphState AllStates[] = {GlyphState::Up, GlyphState::Disabled, GlyphState::Pressed, GlyphState::Down};

// The picture painted into `area` of a canvas that leaves a 2-pixel border around it, as a speed button
// does. The painter starts with antialiasing on: a picture must not depend on its caller turning it off.
QImage Render(const GlyphPainter& glyph, const QRect& area, GlyphState state, int ratio)
{
    const QSize logical(area.right() + 3, area.bottom() + 3);
    QImage image(logical * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Sentinel);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    glyph(p, area, state);
    p.end();
    return image;
}

struct GlyphCase {
    std::string name;
    GlyphPainter glyph;
    QSize area; // the space inside the border of the button that shows it
};

std::vector<GlyphCase> AllGlyphs()
{
    using namespace platform::glyphs;
    return {
        {"Door", Door(), {16, 16}},
        {"TwoSquares", TwoSquares(), {16, 16}},
        {"PipeBend", PipeBend(), {16, 16}},
        {"Orifice", Orifice(), {16, 16}},
        {"CircledSymbol", CircledSymbol(), {16, 16}},
        {"Globe", Globe(), {16, 16}},
        {"QuestionMark", QuestionMark(), {16, 16}},
        {"UpArrow", UpArrow(), {12, 12}},
        {"Reset", Reset(), {16, 16}},
        {"FractionL", Fractions({{QStringLiteral("1/6"), Cyan}}, 16), {16, 16}},
        {"FractionG",
         Fractions({{QStringLiteral("3/6"), Cyan}, {QStringLiteral("2/4"), Magenta}}, 24),
         {24, 16}},
        {"FractionA",
         Fractions(
             {{QStringLiteral("4"), Magenta}, {QStringLiteral("5"), Green}, {QStringLiteral("6"), Cyan}}, 30),
         {30, 16}},
    };
}

TEST(Glyphs, PaintSomethingInsideTheirAreaAndNothingOutside)
{
    for (const GlyphCase& c : AllGlyphs()) {
        // Up and sunken: a pressed button shifts its picture by one pixel.
        for (const QPoint origin : {QPoint(2, 2), QPoint(3, 3)}) {
            const QRect area(origin, c.area);
            for (const GlyphState state : AllStates) {
                for (const int ratio : {1, 2}) {
                    SCOPED_TRACE(c.name + " state " + std::to_string(int(state)) + " ratio " +
                                 std::to_string(ratio) + " origin " + std::to_string(origin.x()));
                    const QImage image = Render(c.glyph, area, state, ratio);
                    const QRect deviceArea(area.topLeft() * ratio, area.size() * ratio);
                    int inside = 0, outside = 0;
                    for (int y = 0; y < image.height(); ++y) {
                        for (int x = 0; x < image.width(); ++x) {
                            if (image.pixel(x, y) != Sentinel)
                                ++(deviceArea.contains(x, y) ? inside : outside);
                        }
                    }
                    EXPECT_GT(inside, 4 * ratio * ratio);
                    EXPECT_EQ(outside, 0);
                }
            }
        }
    }
}

// At ratio 2 every logical pixel is a uniform 2 × 2 block of the colour it has at ratio 1: no edge is
// smoothed into blends and no detail falls between logical pixels.
TEST(Glyphs, AreCrispAtDevicePixelRatioTwo)
{
    for (const GlyphCase& c : AllGlyphs()) {
        const QRect area(QPoint(2, 2), c.area);
        for (const GlyphState state : AllStates) {
            SCOPED_TRACE(c.name + " state " + std::to_string(int(state)));
            const QImage single = Render(c.glyph, area, state, 1);
            const QImage twice = Render(c.glyph, area, state, 2);
            QSet<QRgb> used;
            for (int y = 0; y < single.height(); ++y) {
                for (int x = 0; x < single.width(); ++x)
                    used.insert(single.pixel(x, y));
            }
            int strays = 0, blends = 0;
            for (int y = 0; y < twice.height(); ++y) {
                for (int x = 0; x < twice.width(); ++x) {
                    const QRgb device = twice.pixel(x, y);
                    strays += used.contains(device) ? 0 : 1;
                    blends += device == single.pixel(x / 2, y / 2) ? 0 : 1;
                }
            }
            EXPECT_EQ(strays, 0) << "device pixels in colours the picture does not use";
            EXPECT_EQ(blends, 0) << "device pixels that differ from their logical pixel";
        }
    }
}

// The tool-bar buttons with a disabled image show it in greys only, and it is not the normal image.
TEST(Glyphs, DisabledImagesAreGrey)
{
    using namespace platform::glyphs;
    const std::pair<const char*, GlyphPainter> twoImageGlyphs[] = {
        {"Door", Door()},       {"TwoSquares", TwoSquares()},     {"PipeBend", PipeBend()},
        {"Orifice", Orifice()}, {"QuestionMark", QuestionMark()},
    };
    const QRect area(2, 2, 16, 16);
    for (const auto& [name, glyph] : twoImageGlyphs) {
        SCOPED_TRACE(name);
        const QImage up = Render(glyph, area, GlyphState::Up, 1);
        const QImage disabled = Render(glyph, area, GlyphState::Disabled, 1);
        int coloured = 0, colouredWhenDisabled = 0;
        for (int y = 0; y < up.height(); ++y) {
            for (int x = 0; x < up.width(); ++x) {
                const QColor u = up.pixelColor(x, y), d = disabled.pixelColor(x, y);
                coloured += u.rgb() != Sentinel && (u.red() != u.green() || u.green() != u.blue());
                colouredWhenDisabled +=
                    d.rgb() != Sentinel && (d.red() != d.green() || d.green() != d.blue());
            }
        }
        EXPECT_GT(coloured, 0);
        EXPECT_EQ(colouredWhenDisabled, 0);
        EXPECT_FALSE(up == disabled);
    }
}

// The twelve partial-flow pictures as the bar shows them, each cell with the ground of its family.
struct PartialFlowPicture {
    const char* button;
    std::vector<platform::glyphs::FractionCell> cells;
    int width;
};

std::vector<PartialFlowPicture> PartialFlowPictures()
{
    auto cell = [](const char* text, const QColor& ground) {
        return platform::glyphs::FractionCell{QString::fromLatin1(text), ground};
    };
    return {
        {"L", {cell("1/6", Cyan)}, 16},    {"K", {cell("1/5", Green)}, 16},
        {"J", {cell("1/4", Magenta)}, 16}, {"I", {cell("2/6", Cyan)}, 16},
        {"H", {cell("2/5", Green)}, 16},   {"G", {cell("3/6", Cyan), cell("2/4", Magenta)}, 24},
        {"F", {cell("3/5", Green)}, 16},   {"E", {cell("4/6", Cyan)}, 16},
        {"D", {cell("3/4", Magenta)}, 16}, {"C", {cell("4/5", Green)}, 16},
        {"B", {cell("5/6", Cyan)}, 16},    {"A", {cell("4", Magenta), cell("5", Green), cell("6", Cyan)}, 30},
    };
}

// Counts the pixels of each colour in a rectangle of the image.
QHash<QRgb, int> ColourCounts(const QImage& image, const QRect& r)
{
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return counts;
}

// Up: black on the family colour. Disabled and pressed: black on dark olive. Down: yellow on the colour.
TEST(Glyphs, PartialFlowPicturesShowTheirFourImages)
{
    for (const PartialFlowPicture& picture : PartialFlowPictures()) {
        const GlyphPainter glyph = platform::glyphs::Fractions(picture.cells, picture.width);
        const QRect area(2, 2, picture.width, 16);
        const int n = int(picture.cells.size());
        for (const GlyphState state : AllStates) {
            const bool olive = state == GlyphState::Disabled || state == GlyphState::Pressed;
            const QColor ink = state == GlyphState::Down ? Yellow : Black;
            for (const int ratio : {1, 2}) {
                const QImage image = Render(glyph, area, state, ratio);
                for (int i = 0; i < n; ++i) {
                    SCOPED_TRACE(std::string(picture.button) + " cell " + std::to_string(i) + " state " +
                                 std::to_string(int(state)) + " ratio " + std::to_string(ratio));
                    const QColor ground = olive ? Olive : picture.cells[i].ground;
                    const int left = area.left() + i * picture.width / n,
                              right = area.left() + (i + 1) * picture.width / n;
                    const QRect cell(left * ratio, area.top() * ratio, (right - left) * ratio, 16 * ratio);
                    const QHash<QRgb, int> counts = ColourCounts(image, cell);
                    const int cellPixels = cell.width() * cell.height();
                    EXPECT_EQ(counts.value(ground.rgb()) + counts.value(ink.rgb()), cellPixels)
                        << "only ground and ink";
                    EXPECT_GT(counts.value(ground.rgb()), cellPixels / 2);
                    EXPECT_GT(counts.value(ink.rgb()), 6 * ratio * ratio) << "the figures are drawn";
                }
            }
        }
    }
}

// Each button shows its own figures: no two of the twelve pictures are alike, even without their colour.
TEST(Glyphs, PartialFlowPicturesAreAllDifferent)
{
    const std::vector<PartialFlowPicture> pictures = PartialFlowPictures();
    std::vector<QImage> inked;
    for (const PartialFlowPicture& picture : pictures) {
        // The disabled image has one ground for all families, so only the figures tell them apart.
        inked.push_back(Render(platform::glyphs::Fractions(picture.cells, picture.width),
                               QRect(2, 2, picture.width, 16), GlyphState::Disabled, 1));
    }
    for (size_t i = 0; i < inked.size(); ++i) {
        for (size_t j = i + 1; j < inked.size(); ++j)
            EXPECT_FALSE(inked[i] == inked[j]) << pictures[i].button << " and " << pictures[j].button;
    }
}

} // namespace
