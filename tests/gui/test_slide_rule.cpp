// The slide rule: scales, labels, hairline, thumb, readouts, warnings and the drag, read as pixels of the
// canvases and as texts and colours of the main window's controls.
#include "tests/gui/window_fixture.h"

#include "i18n/i18n.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/header.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "scale/geometry.h"
#include "scale/slide_rule.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <set>
#include <string>

namespace {

// The colours the canvases are compared against, pixel by pixel. Grey and DarkGrey differ by one
// step per channel, so the thumb strip's ground and the hairline's shadow column stay
// distinguishable, and only DarkGrey falls below HasDarkPixel's lightness of 128.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
const QColor DarkGrey(127, 127, 127);
const QColor Fuchsia(255, 0, 255);

// Row r has its base line at y = 20 r; its ticks cover y = 20 r − 3 … 20 r, its labels end above them.
int BaseY(int row)
{
    // Rows are numbered from 1, so the line of row 1 lies at y = 20, row 2 at 40 and row 3 at 60.
    // Each line is two pixels high (y and y + 1), so row 3 ends at 61 inside the 70-pixel box.
    return 20 * row;
}

// Columns of the row's tick marks inside the box: black over the three pixels between label and line.
std::set<int> TickColumns(const platform::Canvas& c, int row)
{
    // A column counts only when all three pixels above the line are black. A glyph pixel reaching
    // one or two of them, or the silver line itself, is not taken for a tick. For row 2, for
    // example, y = 37, 38 and 39 are read at every x.
    std::set<int> ticks;
    const int y = BaseY(row);
    for (int x = 0; x < c.width(); ++x)
        if (c.pixel(x, y - 3) == Black && c.pixel(x, y - 2) == Black && c.pixel(x, y - 1) == Black)
            ticks.insert(x);
    return ticks;
}

// Columns that show the hairline on the white top pixel row of the scale box.
std::set<int> RedColumns(const platform::Canvas& c)
{
    // Only pixel row 0 is read. It lies above every label band, so the tests expect this set to
    // hold one column for each hairline shown.
    std::set<int> red;
    for (int x = 0; x < c.width(); ++x)
        if (c.pixel(x, 0) == Red)
            red.insert(x);
    return red;
}

// The rectangle is read inclusive of QRect's right() and bottom(), which are left + width − 1 and
// top + height − 1. A rectangle of zero width reads nothing and gives false. Lightness below 128
// counts black and DarkGrey (127), but not Grey (128), Silver or White.
bool HasDarkPixel(const platform::Canvas& c, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (c.pixel(x, y).lightness() < 128)
                return true;
    return false;
}

// Exact white only, so antialiased grey at a glyph's rim fails the test. A rectangle of zero width
// or height counts as all white.
bool AllWhite(const platform::Canvas& c, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (c.pixel(x, y) != White)
                return false;
    return true;
}

// The state every scale test starts from: 1 m/s, viscosity 1, length 100 and roughness class 3, in
// a pipe of the given diameter. At 50 mm the flow is π · 0.025² · 1 ≈ 0.00196 m³/s, which is the
// 7,07 m³/h and 1,96 l/s the window readouts are expected to show at that velocity.
hydraulics::FlowState StartState(float diameter = 50)
{
    hydraulics::FlowState s;
    s.Diameter = diameter;
    s.Viscosity = 1;
    s.PipeLength = 100;
    s.Velocity = 1;
    s.RoughnessClass = 3;
    return s;
}

// The search ignores case, so "NaN", "-inf" and "INF" all make the text fail. Any other text
// passes, including an empty one.
bool ShowsNoNumberWord(const QString& text)
{
    return !text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
           !text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// A scale box and thumb strip of their own, drawn by a rule of their own, in the main window's font.
class ScaleBox : public ::testing::Test {
protected:
    // Both canvases get the same device-pixel ratio: the scales box is 520 × 70 logical pixels and
    // the strip 520 × 16. The rule is built from both, which works because members initialise in
    // declaration order and it is declared after them.
    explicit ScaleBox(qreal dpr = 1.0) : scales(520, 70, dpr), strip(520, 16, dpr), rule(scales, strip) {}

    void SetUp() override
    {
        // German is the default locale before anything is drawn, so labels use the comma as the
        // expected texts do. The fonts are loaded before ShellDlgFont is asked for one, and only
        // the scales canvas is given that font.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        platform::LoadFonts();
        scales.setFont(platform::ShellDlgFont(11, true));
    }
    // Puts back the C locale, so no later test inherits the German or English default that a test
    // left in force.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    platform::Canvas scales;
    platform::Canvas strip;
    scale::SlideRule rule;
};

} // namespace

// Each row's line spans x = 11 to 510, silver over black, with white on either side. The velocity
// row's 0.1 m/s tick at x = 10 is the one dark pixel left of the lines, which is why (10, 40) is
// black while (10, 20) and (10, 60) stay white.
TEST_F(ScaleBox, RuledLinesAreSilverOverBlackFromElevenToFiveHundredTen)
{
    // The second argument selects the flow unit; true is m³/h, as the unitsM3h field of the next
    // test names it.
    rule.DrawScales(StartState(), true);
    for (int row = 1; row <= 3; ++row) {
        const int y = BaseY(row);
        SCOPED_TRACE(row);
        for (int x = 11; x <= 510; ++x) {
            ASSERT_EQ(scales.pixel(x, y + 1), Black) << x;
            const QColor top = scales.pixel(x, y);
            ASSERT_TRUE(top == Silver || top == Black) << x; // black where a tick starts
        }
        EXPECT_EQ(scales.pixel(11, y), Silver);
        EXPECT_EQ(scales.pixel(10, y + 1), White);
        EXPECT_EQ(scales.pixel(511, y), White);
        EXPECT_EQ(scales.pixel(511, y + 1), White);
    }
    EXPECT_EQ(scales.pixel(10, 20), White);
    EXPECT_EQ(scales.pixel(10, 60), White);
    EXPECT_EQ(scales.pixel(10, 40), Black); // the tick of 0.1 m/s
}

// The velocity and flow rows run 250 pixels per decade. For example, 0.1, 1 and 10 m/s lie at 10,
// 260 and 510, and 1 and 10 m³/h at 48 and 298. At 20 mm the l/s ticks 1, 2 and 3 therefore fall
// at 386, 386 + 250·log 2 ≈ 461 and 386 + 250·log 3 ≈ 505. The head-loss row runs about 139 pixels
// per decade. A tick may stand past the ruled line, as 20 l/s does at 512.
TEST_F(ScaleBox, TicksStandWhereTheirValuesAre)
{
    const struct {
        const char* what;
        float diameter;
        bool unitsM3h;
        int row;
        std::set<int> ticks;
        bool exact; // the row has these ticks and no others inside the box
    } cases[] = {
        {"velocity 0.1, 1, 10 m/s", 50, true, 2, {10, 260, 510}, false},
        {"flow 50 mm m3/h: 1, 10, 70", 50, true, 1, {48, 298, 509}, false},
        {"flow 50 mm l/s: 1, 10, 20", 50, false, 1, {187, 437, 512}, false},
        {"flow 5 mm m3/h", 5, true, 1, {}, true},
        {"flow 5 mm l/s", 5, false, 1, {}, true},
        {"flow 20 mm l/s: 1, 2, 3", 20, false, 1, {386, 461, 505}, true},
        {"flow 1000 mm m3/h: 300 to 900", 1000, true, 1, {16, 48, 72, 92, 108, 123, 136}, true},
        {"head loss 0.1, 1, 10, 100, 200 m", 50, true, 3, {52, 191, 329, 468, 510}, false},
    };
    // Every case redraws the same rule. An exact case therefore also checks that no tick of the
    // case before it is left behind, and an empty set means the row's range puts no tick inside
    // the box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rule.DrawScales(StartState(c.diameter), c.unitsM3h);
        const std::set<int> found = TickColumns(scales, c.row);
        if (c.exact) {
            EXPECT_EQ(found, c.ticks);
        } else {
            for (int x : c.ticks)
                EXPECT_TRUE(found.count(x)) << x;
        }
    }
}

// Each case takes away what a row needs. Zero diameter leaves neither flow nor head-loss ticks.
// Zero viscosity, or zero length, leaves the flow ticks but no head-loss ticks. Every row still
// keeps its black under-line (checked at x = 300), and the velocity row keeps its 1 m/s tick at
// 260.
TEST_F(ScaleBox, RowsWithoutAnchorsKeepTheirLinesButHaveNoTicks)
{
    const struct {
        const char* what;
        float diameter, viscosity, length;
        bool flowTicks, headLossTicks;
    } cases[] = {
        {"zero diameter", 0, 1, 100, false, false},
        {"zero viscosity", 50, 0, 100, true, false},
        {"no length and no loss coefficients", 50, 1, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hydraulics::FlowState s = StartState(c.diameter);
        s.Viscosity = c.viscosity;
        s.PipeLength = c.length;
        rule.DrawScales(s, true);
        EXPECT_EQ(TickColumns(scales, 1).empty(), !c.flowTicks);
        EXPECT_EQ(TickColumns(scales, 3).empty(), !c.headLossTicks);
        EXPECT_TRUE(TickColumns(scales, 2).count(260));
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(scales.pixel(300, BaseY(row) + 1), Black);
    }
}

// The rectangles split row 2 at y = 37. Above it, y = 24 to 36 for x < 260, lie the labels left of
// 1 m/s, whose separators differ. From y = 37 to 41 lie the ticks and the two-pixel line, which
// must match exactly.
TEST_F(ScaleBox, LabelsUseTheUsersDecimalSeparator)
{
    rule.DrawScales(StartState(), true);
    const QImage german = scales.image().copy();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // LastLabelWidth is carried from one drawing into the next. It is reset here so the English
    // drawing does not start from the width the German drawing left behind.
    rule.LastLabelWidth = 0;
    rule.DrawScales(StartState(), true);
    const QImage english = scales.image();
    // The velocity row's labels 0,1 … 0,5 differ; the ticks and lines below them do not.
    EXPECT_NE(german.copy(0, 24, 260, 13), english.copy(0, 24, 260, 13));
    EXPECT_EQ(german.copy(0, 37, 520, 5), english.copy(0, 37, 520, 5));
}

TEST_F(ScaleBox, PowersOfTenAreAlwaysLabelled)
{
    rule.DrawScales(StartState(), true);
    const int w = scales.textWidth(QStringLiteral("1"));
    // "1" over 1 m/s on the velocity row and "1" over 1 m on the head-loss row.
    for (const QPoint& tick : {QPoint(260, 40), QPoint(191, 60)})
        EXPECT_TRUE(HasDarkPixel(scales, QRect(tick.x() - w / 2, tick.y() - 16, w, 12))) << tick.x();
}

// PlaceScaleLabel(x, prev, 30, text) returns the edge the next label is measured against. That
// edge is x + w/2 when the label is drawn, and prev unchanged when it is skipped. The label's
// glyphs are looked for in y = 18 to 29.
TEST_F(ScaleBox, LabelFitsOnlyWithMoreThanTwoPixelsOfRoom)
{
    const QString five = QStringLiteral("5");
    const int w = scales.textWidth(five);
    const int room = static_cast<int>(w / 2.0 + 2) + 1; // the smallest x − prev that fits
    const QImage before = scales.image().copy();

    // One pixel short of the room needed, the label is skipped. For w = 7, for example, room is
    // trunc(3.5 + 2) + 1 = 6, so prev = 95 is skipped and prev = 94 is drawn.
    EXPECT_EQ(rule.PlaceScaleLabel(100, 100 - room + 1, 30, five), 100 - room + 1);
    EXPECT_EQ(scales.image(), before);

    EXPECT_EQ(rule.PlaceScaleLabel(100, 100 - room, 30, five), 100 + w / 2);
    // Only a drawn label updates the width kept for the next placement.
    EXPECT_EQ(rule.LastLabelWidth, w);
    EXPECT_TRUE(HasDarkPixel(scales, QRect(100 - w / 2, 18, w, 12)));
}

// Feeding the returned edge back in makes every later label measure from the last label actually
// drawn. After "50" at x = 40, "60" one pixel past that edge is skipped, and "70" still needs the
// full room from the same edge.
TEST_F(ScaleBox, SkippedLabelKeepsThePreviousRightEdge)
{
    const int edge = rule.PlaceScaleLabel(40, 1, 30, QStringLiteral("50"));
    const QImage before = scales.image().copy();
    EXPECT_EQ(rule.PlaceScaleLabel(edge + 1, edge, 30, QStringLiteral("60")), edge);
    EXPECT_EQ(scales.image(), before);
    // The next label is measured against the same edge, not against the one left out.
    const int w = scales.textWidth(QStringLiteral("70"));
    const int x = edge + static_cast<int>(w / 2.0 + 2) + 1;
    EXPECT_EQ(rule.PlaceScaleLabel(x, edge, 30, QStringLiteral("70")), x + w / 2);
}

// "100" is drawn even though it starts one pixel past the edge of "50" and overlaps it. The part
// of "50" left of the new label is whitened rather than kept as a fragment.
TEST_F(ScaleBox, ForcedLabelWipesOutTheOneBeforeIt)
{
    const int w50 = scales.textWidth(QStringLiteral("50"));
    const int edge = rule.PlaceScaleLabel(40, 1, 30, QStringLiteral("50"));
    const QRect old(40 - w50 / 2, 18, w50, 12);
    ASSERT_TRUE(HasDarkPixel(scales, old));

    const int w100 = scales.textWidth(QStringLiteral("100"));
    const int x = edge + 1;
    const int newLeft = x - w100 / 2;
    // The strip from the old label's left to just before the new label's left. The assertion after
    // it makes sure this strip held glyph pixels before the forced label, so the AllWhite check
    // afterwards shows an actual wipe.
    const QRect leftOfNew(old.left(), old.top(), newLeft - old.left(), old.height());
    ASSERT_TRUE(HasDarkPixel(scales, leftOfNew));
    EXPECT_EQ(rule.PlaceScaleLabel(x, edge, 30, QStringLiteral("100")), x + w100 / 2);
    EXPECT_TRUE(AllWhite(scales, leftOfNew));
    EXPECT_TRUE(HasDarkPixel(scales, QRect(newLeft, 18, w100, 12)));
}

// The width is kept modulo 256, and the returned edge uses the reduced width. If w were 300, for
// example, 44 would be kept, and a label at 400 would return 400 + 22 = 422. With prev = −400 the
// room check passes whatever the width.
TEST_F(ScaleBox, LabelWidthIsKeptModulo256)
{
    const QString wide(60, u'8');
    const int w = scales.textWidth(wide);
    ASSERT_GT(w, 256);
    EXPECT_EQ(rule.PlaceScaleLabel(400, -400, 30, wide), 400 + (w % 256) / 2);
    EXPECT_EQ(rule.LastLabelWidth, w % 256);
}

// DrawHairline(x, true) draws a red column at x and a dark grey one at x + 1 down the whole box
// (checked at y = 0, 22 and 65). DrawHairline(x, false) restores every pixel it covered. The strip
// is read after the erase, so the thumb stays in place. The 18-pixel picture sits at x − 8 … x + 9
// (252 to 269 for x = 260), with the grey ground at 251 and 270.
TEST_F(ScaleBox, HairlinePairRestoresEveryPixelAndThumbIsCopiedUnderIt)
{
    rule.DrawScales(StartState(), true);
    const QImage bare = scales.image().copy();
    rule.DrawHairline(260, true);
    for (int y : {0, 22, 65}) {
        EXPECT_EQ(scales.pixel(260, y), Red) << y;
        EXPECT_EQ(scales.pixel(261, y), DarkGrey) << y;
    }
    EXPECT_NE(scales.image(), bare);
    rule.DrawHairline(260, false);
    EXPECT_EQ(scales.image(), bare);

    const QImage thumb = scale::SlideRule::ThumbPicture();
    ASSERT_EQ(thumb.size(), QSize(18, 16));
    for (int y = 0; y < 16; ++y) {
        for (int i = 0; i < 18; ++i)
            ASSERT_EQ(strip.pixel(252 + i, y), thumb.pixelColor(i, y)) << i << "," << y;
        EXPECT_EQ(strip.pixel(251, y), Grey);
        EXPECT_EQ(strip.pixel(270, y), Grey);
    }
    EXPECT_EQ(strip.pixel(260, 12), QColor(0, 0, 128)); // the grip's point under the hairline
}

namespace {

// The same fixture with both canvases at a device-pixel ratio of 2.
class ScaleBoxAtRatioTwo : public ScaleBox {
protected:
    ScaleBoxAtRatioTwo() : ScaleBox(2.0) {}
};

} // namespace

// A ratio-1 rule with the same font is drawn alongside for comparison. Only the tick and line
// bands, BaseY − 3 to BaseY + 1, are compared, so the labels are left out. The thumb under a
// hairline at 300 covers logical 292 to 309. Each logical pixel maps to device pixels 2x + d%2 and
// 2y + d/2, so i = 0, y = 0 reads device (584, 0), (585, 0), (584, 1) and (585, 1).
TEST_F(ScaleBoxAtRatioTwo, KeepsLogicalGeometryAndACrispThumb)
{
    platform::Canvas plain(520, 70);
    platform::Canvas plainStrip(520, 16);
    plain.setFont(scales.font());
    scale::SlideRule plainRule(plain, plainStrip);
    plainRule.DrawScales(StartState(), true);
    rule.DrawScales(StartState(), true);
    rule.DrawHairline(300, true);
    plainRule.DrawHairline(300, true);

    // Lines, ticks and the hairline: the rows below the labels read the same at both ratios.
    for (int row = 1; row <= 3; ++row)
        for (int y = BaseY(row) - 3; y <= BaseY(row) + 1; ++y)
            for (int x = 0; x < 520; ++x)
                ASSERT_EQ(scales.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(scales.pixel(300, 0), Red);

    // Every device pixel of the thumb copy is one of the picture's colours, four per logical pixel.
    const QImage& device = strip.image();
    const QImage thumb = scale::SlideRule::ThumbPicture();
    for (int y = 0; y < 16; ++y)
        for (int i = 0; i < 18; ++i)
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(device.pixelColor(2 * (292 + i) + d % 2, 2 * y + d / 2), thumb.pixelColor(i, y))
                    << i << "," << y;
}

// The rule in the main window.

TEST_F(WindowTest, StartShowsOneHairlineAtOneMetrePerSecondWithItsReadouts)
{
    // At start both the drawn and the remembered hairline are at 260, the 1 m/s column, with the
    // thumb's navy grip point under it. The readouts are padded texts: flow with two decimals,
    // velocity with a trailing space, and head loss with two trailing spaces. A white ground and
    // an empty first header section show that no warning is in force.
    const platform::Canvas& scales = form->PaintBox1->canvas();
    EXPECT_EQ(form->HairlineX, 260);
    EXPECT_EQ(form->PrevHairlineX, 260);
    EXPECT_EQ(RedColumns(scales), std::set<int>{260});
    EXPECT_EQ(scales.pixel(261, 0), DarkGrey);
    EXPECT_EQ(form->PaintBox2->canvas().pixel(260, 12), QColor(0, 0, 128));
    EXPECT_EQ(form->PaintBox2->canvas().pixel(250, 12), Grey);
    EXPECT_EQ(form->EQ->text(), QStringLiteral("  7,07"));
    EXPECT_EQ(form->Lbv->text(), QStringLiteral("  1,00 "));
    EXPECT_EQ(form->LbDh->text(), QStringLiteral("3,2  "));
    EXPECT_EQ(form->LbDh->palette().color(QPalette::Window), White);
    EXPECT_TRUE(form->Header1->sectionText(0).isEmpty());
}

// Repainting either box must only copy the canvases. Texts set by hand survive, and the scales
// image is unchanged, so a repaint neither redraws the scales nor rewrites the readouts.
TEST_F(WindowTest, OrdinaryRepaintOnlyCopiesTheRule)
{
    form->EQ->setText(QStringLiteral("12"));
    form->Lbv->setText(QStringLiteral("x"));
    const QImage before = form->PaintBox1->canvas().image().copy();
    form->PaintBox2->repaint();
    form->PaintBox1->repaint();
    QApplication::processEvents();
    EXPECT_EQ(form->EQ->text(), QStringLiteral("12"));
    EXPECT_EQ(form->Lbv->text(), QStringLiteral("x"));
    EXPECT_EQ(form->PaintBox1->canvas().image(), before);
}

// Switching to l/s changes only row 1. The image from y = 22 down is unchanged, and the 1 and 10
// m³/h ticks at 48 and 298 give way to the 1 and 10 l/s ticks at 187 and 437. The hairline stays
// at 260, and the flow readout turns from 7,07 to 1,96 (7,07 / 3,6).
TEST_F(WindowTest, UnitToggleMovesOnlyTheFlowRow)
{
    const platform::Canvas& scales = form->PaintBox1->canvas();
    const QImage m3h = scales.image().copy();
    const std::set<int> m3hTicks = TickColumns(scales, 1);
    form->UnitsM3h = false;
    form->DrawScales();
    const std::set<int> lsTicks = TickColumns(scales, 1);
    for (const auto& [before, after] : {std::pair{48, 187}, std::pair{298, 437}}) {
        EXPECT_TRUE(m3hTicks.count(before) && !lsTicks.count(before)) << before;
        EXPECT_TRUE(lsTicks.count(after) && !m3hTicks.count(after)) << after;
    }
    EXPECT_EQ(scales.image().copy(0, 22, 520, 48), m3h.copy(0, 22, 520, 48));
    EXPECT_EQ(RedColumns(scales), std::set<int>{260});
    EXPECT_EQ(form->EQ->text(), QStringLiteral("  1,96"));
}

// The handlers drive a drag without real mouse events. The hairline column is the pointer clamped
// to 10 … 510, so 0 gives 10 and 600 gives 510. Velocity follows the 250-pixels-per-decade scale,
// giving 0.1, 1 and 10 m/s at 10, 260 and 510. Each move recomputes Flow from the new velocity and
// copies it into FullFlow.
TEST_F(WindowTest, DragSetsVelocityFromThePointer)
{
    const struct {
        int pointerX;
        int hairlineX;
        float velocity;
    } cases[] = {
        {10, 10, 0.1f}, {260, 260, 1.0f}, {510, 510, 10.0f}, {0, 10, 0.1f}, {600, 510, 10.0f},
    };
    form->PaintBox2MouseDown();
    for (const auto& c : cases) {
        form->PaintBox2MouseMove(c.pointerX);
        EXPECT_NEAR(form->State.Velocity, c.velocity, 1e-6f * c.velocity) << c.pointerX;
        EXPECT_EQ(form->State.Flow, static_cast<float>(hydraulics::FlowFromVelocity(form->State, form->State.Velocity)));
        EXPECT_EQ(form->State.FullFlow, form->State.Flow);
        EXPECT_EQ(form->PrevHairlineX, c.hairlineX);
        EXPECT_EQ(RedColumns(form->PaintBox1->canvas()), std::set<int>{c.hairlineX});
        EXPECT_EQ(form->EQ->text(), scale::FlowText(form->State.Flow, true));
        EXPECT_EQ(form->Lbv->text(), scale::VelocityText(form->State.Velocity));
    }
    form->PaintBox2MouseUp();
    EXPECT_EQ(form->HairlineX, 260); // only the hairline on screen follows the pointer
    const float velocity = form->State.Velocity;
    form->PaintBox2MouseMove(100); // no longer dragging
    EXPECT_EQ(form->State.Velocity, velocity);
}

// A real press, move and release on the strip. It ends with the drag idle, the focus on Panel1, A
// pressed, and the velocity set by the last position. The grabbed screen image must show the same
// grip pixel as the canvas.
TEST_F(WindowTest, DragWithTheMouseOnTheThumbStrip)
{
    QTest::mousePress(form->PaintBox2, Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseMove(form->PaintBox2, QPoint(510, 8));
    QTest::mouseRelease(form->PaintBox2, Qt::LeftButton, {}, QPoint(510, 8));
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(form->State.Velocity, 10.0f);
    EXPECT_EQ(form->PrevHairlineX, 510);
    EXPECT_TRUE(form->DragIdle);
    EXPECT_EQ(form->Lbv->text(), QStringLiteral("  10,00 "));
    EXPECT_EQ(focused(), form->Panel1);
    EXPECT_TRUE(form->A->isChecked());
    form->PaintBox2->repaint(); // the screen shows the canvas
    EXPECT_EQ(form->PaintBox2->grab().toImage().pixelColor(510, 12), QColor(0, 0, 128));
}

// A press and release at one point presses A, releases B and moves the focus to Panel1. It leaves
// the state, the hairline, the scales and the flow readout as they were. B is put down first so
// the click can be seen to release it.
TEST_F(WindowTest, ClickWithoutMoveOnlyPressesAAndTakesTheFocus)
{
    form->Panel1->setFocus(Qt::OtherFocusReason); // no input has the focus
    QApplication::processEvents();
    form->B->setDownSilently();
    const hydraulics::FlowState state = form->State;
    const QImage scales = form->PaintBox1->canvas().image().copy();
    const QString eq = form->EQ->text();
    const int x = form->PrevHairlineX;

    QTest::mousePress(form->PaintBox2, Qt::LeftButton, {}, QPoint(300, 8));
    QTest::mouseRelease(form->PaintBox2, Qt::LeftButton, {}, QPoint(300, 8));
    QApplication::processEvents();

    EXPECT_TRUE(form->A->isChecked());
    EXPECT_FALSE(form->B->isChecked());
    EXPECT_EQ(focused(), form->Panel1);
    EXPECT_EQ(form->State.Velocity, state.Velocity);
    EXPECT_EQ(form->State.Flow, state.Flow);
    EXPECT_EQ(form->State.FullFlow, state.FullFlow);
    EXPECT_EQ(form->PrevHairlineX, x);
    EXPECT_EQ(form->PaintBox1->canvas().image(), scales);
    EXPECT_EQ(form->EQ->text(), eq);
    EXPECT_TRUE(form->DragIdle);
}

// After drags, redraws, a typed diameter and a unit toggle, the scales show exactly one red
// column, at PrevHairlineX, with the grip point under it. Typing a diameter also brings HairlineX
// level with PrevHairlineX, and no message may appear along the way.
TEST_F(WindowTest, OneHairlineAfterDrawsDragsAndInputs)
{
    const platform::Canvas& scales = form->PaintBox1->canvas();
    auto expectOneHairline = [&](const char* step) {
        EXPECT_EQ(RedColumns(scales), std::set<int>{form->PrevHairlineX}) << step;
        EXPECT_EQ(form->PaintBox2->canvas().pixel(form->PrevHairlineX, 12), QColor(0, 0, 128)) << step;
    };
    form->PaintBox2MouseDown();
    form->PaintBox2MouseMove(100);
    form->PaintBox2MouseMove(400);
    form->PaintBox2MouseUp();
    expectOneHairline("drag");
    form->DrawScales();
    expectOneHairline("redraw");
    clickInto(form->ED);
    typeInto(form->ED, QStringLiteral("80"));
    pressEnter();
    expectOneHairline("diameter typed");
    EXPECT_EQ(form->PrevHairlineX, form->HairlineX);
    form->PaintBox2MouseDown();
    form->PaintBox2MouseMove(300);
    form->PaintBox2MouseUp();
    expectOneHairline("drag after input");
    clickButton(form->Btn1);
    expectOneHairline("unit toggled");
    EXPECT_TRUE(messages.empty());
}

// The flow text's format depends on the value: 1,96 l/s keeps two decimals padded to six
// characters, while 12.5 m³/h shows one decimal in five.
TEST_F(WindowTest, ReadoutsFollowTheUnitAndTheHeadLossPattern)
{
    form->UnitsM3h = false;
    form->DrawScales();
    EXPECT_EQ(form->EQ->text(), QStringLiteral("  1,96"));
    form->UnitsM3h = true;
    form->State.Flow = 12.5f;
    form->DrawScales();
    EXPECT_EQ(form->EQ->text(), QStringLiteral(" 12,5"));
}

// The five velocities give Re values of 5 000, 2 000, 50 000, 3.5 million and 12.5 million. A
// white ground lies between the fuchsia "inaccurate" bands, and red lies beyond them. Each header
// section is as wide as its text plus 8 pixels, so an empty section is 8 wide.
TEST_F(WindowTest, ReynoldsNumberColoursTheHeadLossAndWritesTheHeader)
{
    // Re = 50 000 · v at 50 mm and 1 mm²/s.
    const struct {
        float velocity;
        QColor ground;
        const char* section0;
        const char* section1;
    } cases[] = {
        {0.1f, Fuchsia, " Ergebnis wird ungenau ! ", ""},
        {0.04f, Red, " Ergebnis technisch nicht verwertbar ! ", " Re = 2.000E00"},
        {1.0f, White, "", ""},
        {70.0f, Fuchsia, " Ergebnis wird ungenau ! ", ""},
        {250.0f, Red, " Ergebnis technisch nicht verwertbar ! ", " Re = 1.250E04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocity);
        form->State.Velocity = c.velocity;
        form->DrawScales();
        EXPECT_TRUE(form->LbDh->autoFillBackground());
        EXPECT_EQ(form->LbDh->palette().color(QPalette::Window), c.ground);
        EXPECT_EQ(form->Header1->sectionText(0), QString::fromUtf8(c.section0));
        EXPECT_EQ(form->Header1->sectionText(1), QString::fromUtf8(c.section1));
        EXPECT_EQ(form->Header1->sectionWidth(0),
                  QFontMetrics(form->Header1->font()).horizontalAdvance(QString::fromUtf8(c.section0)) + 8);
    }
}

TEST_F(WindowTest, WarningIsWrittenInTheLanguageInForce)
{
    // Language 2 gives the English warning and language 3 the Russian one. The warning text is
    // looked up at each DrawScales, not kept from an earlier drawing.
    i18n::ApplyLanguage(2);
    form->State.Velocity = 0.1f;
    form->DrawScales();
    EXPECT_EQ(form->Header1->sectionText(0), QStringLiteral(" Result inaccurate ! "));
    i18n::ApplyLanguage(3);
    form->State.Velocity = 0.04f;
    form->DrawScales();
    EXPECT_EQ(form->Header1->sectionText(0), QStringLiteral(" Результат использовать нельзя! "));
}

// Zero diameter or zero viscosity must still leave one hairline, show "---" for head loss, and
// show no NaN or infinity text in any readout. A drag in that state moves neither the velocity nor
// the hairline.
TEST_F(WindowTest, StateWithoutDiameterOrViscosityNeitherCrashesNorShowsNoNumbers)
{
    const struct {
        const char* what;
        float diameter, viscosity;
    } cases[] = {{"zero diameter", 0, 1}, {"zero viscosity", 50, 0}};
    form->Panel1->setFocus(Qt::OtherFocusReason); // no input exit re-reads the boxes at the mouse down
    QApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->State.Diameter = c.diameter;
        form->State.Viscosity = c.viscosity;
        const float velocity = form->State.Velocity;
        form->DrawScales();
        EXPECT_EQ(RedColumns(form->PaintBox1->canvas()), std::set<int>{form->PrevHairlineX});
        EXPECT_EQ(form->LbDh->text(), QStringLiteral("---"));
        for (const QString& text : {form->EQ->text(), form->Lbv->text(), form->Header1->sectionText(1)})
            EXPECT_TRUE(ShowsNoNumberWord(text)) << text.toStdString();

        const int x = form->PrevHairlineX;
        form->PaintBox2MouseDown();
        form->PaintBox2MouseMove(100);
        form->PaintBox2MouseUp();
        EXPECT_EQ(form->State.Velocity, velocity);
        EXPECT_EQ(form->PrevHairlineX, x);
        EXPECT_EQ(RedColumns(form->PaintBox1->canvas()), std::set<int>{x});
    }
}

// Typing 0 and leaving the box raises a message, yet the state still takes a diameter of 0. A real
// drag then changes nothing, and the hairline stays at 260. A redraw afterwards shows no flow
// ticks and no NaN or infinity in the head-loss readout.
TEST_F(WindowTest, RejectedZeroDiameterLeavesTheRuleStillDuringADrag)
{
    typeInto(form->ED, QStringLiteral("0"));
    pressTab();
    ASSERT_FALSE(messages.empty());
    ASSERT_EQ(form->State.Diameter, 0.0f);
    const float velocity = form->State.Velocity;
    const QString eq = form->EQ->text();
    QTest::mousePress(form->PaintBox2, Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseMove(form->PaintBox2, QPoint(400, 8));
    QTest::mouseRelease(form->PaintBox2, Qt::LeftButton, {}, QPoint(400, 8));
    QApplication::processEvents();
    EXPECT_EQ(form->State.Velocity, velocity);
    EXPECT_EQ(form->EQ->text(), eq);
    EXPECT_EQ(RedColumns(form->PaintBox1->canvas()), std::set<int>{260});
    form->DrawScales(); // as the unit toggle would
    EXPECT_TRUE(TickColumns(form->PaintBox1->canvas(), 1).empty());
    EXPECT_TRUE(ShowsNoNumberWord(form->LbDh->text()));
}
