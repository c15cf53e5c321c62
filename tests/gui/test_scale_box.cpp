// The scales, labels, hairline and thumb of the slide rule, read as pixels of canvases of their own.
#include "tests/gui/rule_probes.h"
#include "tests/gui/window_fixture.h"

#include "i18n/i18n.h"
#include "platform/fonts.h"
#include "platform/glyph_button.h"
#include "platform/pixel_canvas.h"
#include "platform/sketch_box.h"
#include "platform/status_header.h"
#include "platform/toggle_button.h"
#include "scale/geometry.h"
#include "scale/slide_rule.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <set>
#include <string>

using namespace probes;

namespace {

// A scale box and thumb strip of their own, drawn by a rule of their own, in the main window's font.
class ScaleBox : public ::testing::Test {
protected:
    explicit ScaleBox(qreal dpr = 1.0) : scales(520, 70, dpr), strip(520, 16, dpr), rule(scales, strip) {}

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        platform::LoadFonts();
        scales.setFont(platform::ShellDlgFont(11, true));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    platform::PixelCanvas scales;
    platform::PixelCanvas strip;
    scale::SlideRule rule;
};

} // namespace

TEST_F(ScaleBox, RuledLinesAreSilverOverBlackFromElevenToFiveHundredTen)
{
    rule.drawScales(StartState(), M3h);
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

TEST_F(ScaleBox, TicksStandWhereTheirValuesAre)
{
    const struct {
        const char* what;
        float diameter;
        hydraulics::FlowUnit unit;
        int row;
        std::set<int> ticks;
        bool exact; // the row has these ticks and no others inside the box
    } cases[] = {
        {"velocity 0.1, 1, 10 m/s", 50, M3h, 2, {10, 260, 510}, false},
        {"flow 50 mm m3/h: 1, 10, 70", 50, M3h, 1, {48, 298, 509}, false},
        {"flow 50 mm l/s: 1, 10, 20", 50, Ls, 1, {187, 437, 512}, false},
        {"flow 5 mm m3/h", 5, M3h, 1, {}, true},
        {"flow 5 mm l/s", 5, Ls, 1, {}, true},
        {"flow 20 mm l/s: 1, 2, 3", 20, Ls, 1, {386, 461, 505}, true},
        {"flow 1000 mm m3/h: 300 to 900", 1000, M3h, 1, {16, 48, 72, 92, 108, 123, 136}, true},
        {"head loss 0.1, 1, 10, 100, 200 m", 50, M3h, 3, {52, 191, 329, 468, 510}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rule.drawScales(StartState(c.diameter), c.unit);
        const std::set<int> found = TickColumns(scales, c.row);
        if (c.exact) {
            EXPECT_EQ(found, c.ticks);
        } else {
            for (int x : c.ticks)
                EXPECT_TRUE(found.count(x)) << x;
        }
    }
}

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
        s.viscosity = c.viscosity;
        s.pipeLength = c.length;
        rule.drawScales(s, M3h);
        EXPECT_EQ(TickColumns(scales, 1).empty(), !c.flowTicks);
        EXPECT_EQ(TickColumns(scales, 3).empty(), !c.headLossTicks);
        EXPECT_TRUE(TickColumns(scales, 2).count(260));
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(scales.pixel(300, BaseY(row) + 1), Black);
    }
}

TEST_F(ScaleBox, LabelsUseTheUsersDecimalSeparator)
{
    // Both drawings compared follow a German one, so they start from the same carried label width.
    rule.drawScales(StartState(), M3h);
    rule.drawScales(StartState(), M3h);
    const QImage german = scales.image().copy();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    rule.drawScales(StartState(), M3h);
    const QImage english = scales.image();
    // The velocity row's labels 0,1 … 0,5 differ; the ticks and lines below them do not.
    EXPECT_NE(german.copy(0, 24, 260, 13), english.copy(0, 24, 260, 13));
    EXPECT_EQ(german.copy(0, 37, 520, 5), english.copy(0, 37, 520, 5));
}

TEST_F(ScaleBox, PowersOfTenAreAlwaysLabelled)
{
    rule.drawScales(StartState(), M3h);
    const int w = scales.textWidth(QStringLiteral("1"));
    // "1" over 1 m/s on the velocity row and "1" over 1 m on the head-loss row.
    for (const QPoint& tick : {QPoint(260, 40), QPoint(191, 60)})
        EXPECT_TRUE(HasDarkPixel(scales, QRect(tick.x() - w / 2, tick.y() - 16, w, 12))) << tick.x();
}

TEST_F(ScaleBox, LabelFitsOnlyWithMoreThanTwoPixelsOfRoom)
{
    const QString five = QStringLiteral("5");
    const int w = scales.textWidth(five);
    const int room = static_cast<int>(w / 2.0 + 2) + 1; // the smallest x − prev that fits
    const QImage before = scales.image().copy();

    EXPECT_EQ(rule.placeScaleLabel(100, 100 - room + 1, 30, five), 100 - room + 1);
    EXPECT_EQ(scales.image(), before);

    EXPECT_EQ(rule.placeScaleLabel(100, 100 - room, 30, five), 100 + w / 2);
    EXPECT_EQ(rule.lastLabelWidth(), w);
    EXPECT_TRUE(HasDarkPixel(scales, QRect(100 - w / 2, 18, w, 12)));
}

TEST_F(ScaleBox, SkippedLabelKeepsThePreviousRightEdge)
{
    const int edge = rule.placeScaleLabel(40, 1, 30, QStringLiteral("50"));
    const QImage before = scales.image().copy();
    EXPECT_EQ(rule.placeScaleLabel(edge + 1, edge, 30, QStringLiteral("60")), edge);
    EXPECT_EQ(scales.image(), before);
    // The next label is measured against the same edge, not against the one left out.
    const int w = scales.textWidth(QStringLiteral("70"));
    const int x = edge + static_cast<int>(w / 2.0 + 2) + 1;
    EXPECT_EQ(rule.placeScaleLabel(x, edge, 30, QStringLiteral("70")), x + w / 2);
}

TEST_F(ScaleBox, ForcedLabelWipesOutTheOneBeforeIt)
{
    const int w50 = scales.textWidth(QStringLiteral("50"));
    const int edge = rule.placeScaleLabel(40, 1, 30, QStringLiteral("50"));
    const QRect old(40 - w50 / 2, 18, w50, 12);
    ASSERT_TRUE(HasDarkPixel(scales, old));

    const int w100 = scales.textWidth(QStringLiteral("100"));
    const int x = edge + 1;
    const int newLeft = x - w100 / 2;
    const QRect leftOfNew(old.left(), old.top(), newLeft - old.left(), old.height());
    ASSERT_TRUE(HasDarkPixel(scales, leftOfNew));
    EXPECT_EQ(rule.placeScaleLabel(x, edge, 30, QStringLiteral("100")), x + w100 / 2);
    EXPECT_TRUE(AllWhite(scales, leftOfNew));
    EXPECT_TRUE(HasDarkPixel(scales, QRect(newLeft, 18, w100, 12)));
}

TEST_F(ScaleBox, LabelThatWouldBeCutAtAnEdgeIsLeftOut)
{
    const int edge = rule.placeScaleLabel(470, 1, 30, QStringLiteral("90"));
    const QImage before = scales.image().copy();
    const struct {
        int x;
        const char* text;
    } cases[] = {
        {519, "9"}, {515, "100"}, {519, "200"}, {3, "0,02"}, {0, "1"}, {-30, "10"}, {600, "10"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const int w = scales.textWidth(text);
        ASSERT_FALSE(scale::LabelInsideBox(c.x, w, scales.width())) << c.text;
        EXPECT_EQ(rule.placeScaleLabel(c.x, edge, 30, text), edge) << c.text;
        EXPECT_EQ(scales.image(), before) << c.text; // a power of ten does not wipe out the label before it
    }
    // Wholly inside, right at the edges: drawn.
    const int w9 = scales.textWidth(QStringLiteral("9"));
    const int lastX = 520 - w9 + w9 / 2; // the label's right edge on the box's
    EXPECT_EQ(rule.placeScaleLabel(lastX, edge, 30, QStringLiteral("9")), lastX + w9 / 2);
    EXPECT_NE(scales.image(), before);
}

TEST_F(ScaleBox, PowerOfTenAtTheRightEdgeIsLeftOutNotCut)
{
    // At 58 mm the flow row's 100 m³/h lies at x = 515: its label would show as "10" at the box's edge.
    rule.drawScales(StartState(58), M3h);
    ASSERT_TRUE(TickColumns(scales, 1).count(515));
    EXPECT_TRUE(AllWhite(scales, QRect(512, 4, 8, 13)));
    const int w90 = scales.textWidth(QStringLiteral("90"));
    const std::optional<int> x90 = scale::TickX(*scale::FlowRowScale(StartState(58), M3h, 250), 90, 0);
    ASSERT_TRUE(x90.has_value());
    EXPECT_TRUE(HasDarkPixel(scales, QRect(*x90 - w90 / 2, 5, w90, 12))); // the label before it stays
}

TEST_F(ScaleBox, LabelWidthIsKeptModulo256)
{
    const QString wide(60, u'8');
    const int w = scales.textWidth(wide);
    ASSERT_GT(w, 256);
    EXPECT_EQ(rule.placeScaleLabel(260, -400, 30, wide), 260 + (w % 256) / 2);
    EXPECT_EQ(rule.lastLabelWidth(), w % 256);
}

TEST_F(ScaleBox, HairlinePairRestoresEveryPixelAndThumbIsCopiedUnderIt)
{
    rule.drawScales(StartState(), M3h);
    const QImage bare = scales.image().copy();
    rule.drawHairline(260);
    rule.drawThumb(260);
    for (int y : {0, 22, 65}) {
        EXPECT_EQ(scales.pixel(260, y), Red) << y;
        EXPECT_EQ(scales.pixel(261, y), DarkGrey) << y;
    }
    EXPECT_NE(scales.image(), bare);
    rule.drawHairline(260);
    EXPECT_EQ(scales.image(), bare);

    const QImage thumb = scale::SlideRule::thumbPicture();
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

class ScaleBoxAtRatioTwo : public ScaleBox {
protected:
    ScaleBoxAtRatioTwo() : ScaleBox(2.0) {}
};

} // namespace

TEST_F(ScaleBoxAtRatioTwo, KeepsLogicalGeometryAndACrispThumb)
{
    platform::PixelCanvas plain(520, 70);
    platform::PixelCanvas plainStrip(520, 16);
    plain.setFont(scales.font());
    scale::SlideRule plainRule(plain, plainStrip);
    plainRule.drawScales(StartState(), M3h);
    rule.drawScales(StartState(), M3h);
    rule.drawHairline(300);
    rule.drawThumb(300);
    plainRule.drawHairline(300);
    plainRule.drawThumb(300);

    // Lines, ticks and the hairline: the rows below the labels read the same at both ratios.
    for (int row = 1; row <= 3; ++row)
        for (int y = BaseY(row) - 3; y <= BaseY(row) + 1; ++y)
            for (int x = 0; x < 520; ++x)
                ASSERT_EQ(scales.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(scales.pixel(300, 0), Red);

    // Every device pixel of the thumb copy is one of the picture's colours, four per logical pixel.
    const QImage& device = strip.image();
    const QImage thumb = scale::SlideRule::thumbPicture();
    for (int y = 0; y < 16; ++y)
        for (int i = 0; i < 18; ++i)
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(device.pixelColor(2 * (292 + i) + d % 2, 2 * y + d / 2), thumb.pixelColor(i, y))
                    << i << "," << y;
}

// The rule in the main window.
