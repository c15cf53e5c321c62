// The slide rule in the main window: hairline, readouts, warnings, the unit toggle and the drag.
#include "tests/gui/rule_probes.h"
#include "tests/gui/window_fixture.h"

#include "i18n/i18n.h"
#include "platform/fonts.h"
#include "platform/glyph_button.h"
#include "platform/pixel_canvas.h"
#include "platform/status_header.h"
#include "platform/toggle_button.h"
#include "scale/geometry.h"
#include "scale/slide_rule.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <set>
#include <string>

using namespace probes;

// Drives the main window's slide rule through the WindowTest fixture and checks what its pictures,
// boxes and header show afterwards. State is read through mainWindow's flowState(), hairlineX()
// and dragging(), and the pictures through slideRule's scalePicture() and stripPicture(), probed
// with RedColumns, TickColumns and Picture. Input reaches the window three ways: showFlowState
// with a state and a unit, the fixture's pressStrip, moveOnStrip, releaseStrip and hoverStrip, or
// QTest mouse events on thumbStrip followed by processEvents. A drag is a press, then moves, then
// a release. After the release, hoverStrip must leave the velocity and the pointer alone.
TEST_F(WindowTest, StartShowsOneHairlineAtOneMetrePerSecondWithItsReadouts)
{
    const Picture scales = slideRule->scalePicture();
    EXPECT_EQ(mainWindow->hairlineX(), 260);
    EXPECT_EQ(mainWindow->hairlineX(), 260);
    // At start the scale picture has exactly one red column, the hairline's x 260. Column 261 is
    // dark grey, so the hairline is one pixel wide.
    EXPECT_EQ(RedColumns(scales), std::set<int>{260});
    EXPECT_EQ(scales.pixel(261, 0), DarkGrey);
    // In the strip picture, row 12 is navy at the hairline column and stays grey ten pixels away
    // from it.
    EXPECT_EQ(Picture(slideRule->stripPicture()).pixel(260, 12), QColor(0, 0, 128));
    EXPECT_EQ(Picture(slideRule->stripPicture()).pixel(250, 12), Grey);
    // The texts use a decimal comma and leading spaces. The velocity readout ends in one space and
    // the head loss in two.
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  7,07"));
    EXPECT_EQ(velocityReadout->text(), QStringLiteral("  1,00 "));
    EXPECT_EQ(headLossReadout->text(), QStringLiteral("3,2  "));
    // A white head-loss ground goes with the empty first header section: no warning at 1 m/s.
    EXPECT_EQ(headLossReadout->palette().color(QPalette::Window), White);
    EXPECT_TRUE(statusHeader->sectionText(0).isEmpty());
}

TEST_F(WindowTest, OrdinaryRepaintOnlyCopiesTheRule)
{
    // Both boxes get texts the state does not hold. If a repaint recomputed the readouts, these
    // texts would be overwritten.
    flowEdit->setText(QStringLiteral("12"));
    velocityReadout->setText(QStringLiteral("x"));
    // copy() detaches the reference, so painting into the rule's image later cannot change it.
    const QImage before = slideRule->scalePicture().copy();
    thumbStrip->repaint();
    scaleBox->repaint();
    QApplication::processEvents();
    EXPECT_EQ(flowEdit->text(), QStringLiteral("12"));
    EXPECT_EQ(velocityReadout->text(), QStringLiteral("x"));
    EXPECT_EQ(slideRule->scalePicture(), before);
}

TEST_F(WindowTest, UnitToggleMovesOnlyTheFlowRow)
{
    // Reads the picture afresh on each call, so every probe sees the image after the latest
    // showFlowState.
    auto scales = [this] { return slideRule->scalePicture(); };
    const QImage m3h = scales().copy();
    const std::set<int> m3hTicks = TickColumns(scales(), 1);
    mainWindow->showFlowState(mainWindow->flowState(), Ls);
    const std::set<int> lsTicks = TickColumns(scales(), 1);
    // In both pairs the tick moves 139 pixels to the right when switching to l/s: 48 becomes 187,
    // and 298 becomes 437.
    for (const auto& [before, after] : {std::pair{48, 187}, std::pair{298, 437}}) {
        EXPECT_TRUE(m3hTicks.count(before) && !lsTicks.count(before)) << before;
        EXPECT_TRUE(lsTicks.count(after) && !m3hTicks.count(after)) << after;
    }
    // The band 520 wide from y 22 to 70 must stay pixel-identical, so the toggle repaints nothing
    // there.
    EXPECT_EQ(scales().copy(0, 22, 520, 48), m3h.copy(0, 22, 520, 48));
    EXPECT_EQ(RedColumns(scales()), std::set<int>{260});
    // The same flow of 7,07 m³/h shows as 7,07 / 3.6 ≈ 1,96 l/s.
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  1,96"));
}

TEST_F(WindowTest, DragSetsVelocityFromThePointer)
{
    // The hairline follows the pointer inside 10..510 and clamps outside it: 0 gives 10 and 0.1
    // m/s, and 600 gives 510 and 10 m/s. In these cases each 250 pixels multiply the velocity by
    // ten.
    const struct {
        int pointerX;
        int hairlineX;
        float velocity;
    } cases[] = {
        {10, 10, 0.1f}, {260, 260, 1.0f}, {510, 510, 10.0f}, {0, 10, 0.1f}, {600, 510, 10.0f},
    };
    pressStrip();
    for (const auto& c : cases) {
        moveOnStrip(c.pointerX);
        EXPECT_NEAR(mainWindow->flowState().velocity, c.velocity, 1e-6f * c.velocity) << c.pointerX;
        const hydraulics::FlowState& state = mainWindow->flowState();
        // Exact equality: the stored flow must be FlowFromVelocity's result narrowed to float,
        // with no other rounding path.
        EXPECT_EQ(state.flow, static_cast<float>(hydraulics::FlowFromVelocity(state, state.velocity)));
        EXPECT_EQ(mainWindow->flowState().fullFlow, mainWindow->flowState().flow);
        EXPECT_EQ(mainWindow->hairlineX(), c.hairlineX);
        EXPECT_EQ(RedColumns(slideRule->scalePicture()), std::set<int>{c.hairlineX});
        // The boxes must hold the same text FlowText and VelocityText build from the state, with
        // the flow in m³/h.
        EXPECT_EQ(flowEdit->text(), scale::FlowText(mainWindow->flowState().flow, M3h));
        EXPECT_EQ(velocityReadout->text(), scale::VelocityText(mainWindow->flowState().velocity));
    }
    releaseStrip();
    EXPECT_EQ(mainWindow->hairlineX(), 510); // the hairline stays where the drag left it
    EXPECT_EQ(RedColumns(slideRule->scalePicture()), std::set<int>{510});
    const float velocity = mainWindow->flowState().velocity;
    // The last case left the hairline at 510. A move without the button must no longer change the
    // velocity.
    hoverStrip(100); // no longer dragging
    EXPECT_EQ(mainWindow->flowState().velocity, velocity);
}

TEST_F(WindowTest, DragWithTheMouseOnTheThumbStrip)
{
    // The press at x 100 and the move to 510 both stay on row 8, inside the strip.
    QTest::mousePress(thumbStrip, Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseMove(thumbStrip, QPoint(510, 8));
    QTest::mouseRelease(thumbStrip, Qt::LeftButton, {}, QPoint(510, 8));
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(mainWindow->flowState().velocity, 10.0f);
    EXPECT_EQ(mainWindow->hairlineX(), 510);
    EXPECT_FALSE(mainWindow->dragging());
    EXPECT_EQ(velocityReadout->text(), QStringLiteral("  10,00 "));
    EXPECT_EQ(focused(), diameterEdit); // back in the box the drag left
    // The drag leaves the partial-flow button labelled A checked, as the click test below also
    // expects.
    EXPECT_TRUE(partialFlowButton("A")->isChecked());
    thumbStrip->repaint(); // the screen shows the canvas
    EXPECT_EQ(thumbStrip->grab().toImage().pixelColor(510, 12), QColor(0, 0, 128));
}

TEST_F(WindowTest, DragHoldsThePointerOnTheStripsRowWithinTheScales)
{
    // Where the pointer is, in the strip's coordinates, after it was moved to `to` during a drag.
    auto heldAfterMoveTo = [this](QPoint to, bool buttonHeld = true) {
        // The cursor is placed before the move event, so the strip can pull it back. The return
        // reads where the strip left it.
        QCursor::setPos(thumbStrip->mapToGlobal(to));
        if (buttonHeld)
            moveOnStrip(to.x());
        else
            hoverStrip(to.x());
        return thumbStrip->mapFromGlobal(QCursor::pos());
    };
    // While held, the pointer is pulled back to row 8 and into x 10..510. For example, (100,300)
    // becomes (100,8), (0,8) becomes (10,8) and (700,3) becomes (510,8).
    pressStrip();
    const struct {
        QPoint to;
        QPoint held;
    } cases[] = {
        {{100, 8}, {100, 8}}, {{100, 300}, {100, 8}}, {{300, -50}, {300, 8}},
        {{0, 8}, {10, 8}},    {{-40, 90}, {10, 8}},   {{700, 3}, {510, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldAfterMoveTo(c.to), c.held) << c.to.x() << "," << c.to.y();
    releaseStrip();
    EXPECT_EQ(heldAfterMoveTo(QPoint(100, 300), false), QPoint(100, 300)); // released: the pointer is free
}

TEST_F(WindowTest, ClickWithoutMoveOnlyPressesAAndTakesTheFocus)
{
    toolBar->setFocus(Qt::OtherFocusReason); // no input has the focus
    QApplication::processEvents();
    // B is put down first, so the click must move the checked button from B to A.
    partialFlowButton("B")->setDownSilently();
    const hydraulics::FlowState state = mainWindow->flowState();
    const QImage scales = slideRule->scalePicture().copy();
    const QString eq = flowEdit->text();
    const int x = mainWindow->hairlineX();

    // Press and release at one point with no move in between: not a drag step.
    QTest::mousePress(thumbStrip, Qt::LeftButton, {}, QPoint(300, 8));
    QTest::mouseRelease(thumbStrip, Qt::LeftButton, {}, QPoint(300, 8));
    QApplication::processEvents();

    EXPECT_TRUE(partialFlowButton("A")->isChecked());
    EXPECT_FALSE(partialFlowButton("B")->isChecked());
    EXPECT_EQ(focused(), flowEdit); // no input was left: the flow box, entered without an exit
    // Velocity, flow, full flow, hairline, scale picture and flow text all stay as captured before
    // the click.
    EXPECT_EQ(mainWindow->flowState().velocity, state.velocity);
    EXPECT_EQ(mainWindow->flowState().flow, state.flow);
    EXPECT_EQ(mainWindow->flowState().fullFlow, state.fullFlow);
    EXPECT_EQ(mainWindow->hairlineX(), x);
    EXPECT_EQ(slideRule->scalePicture(), scales);
    EXPECT_EQ(flowEdit->text(), eq);
    EXPECT_FALSE(mainWindow->dragging());
}

TEST_F(WindowTest, OneHairlineAfterDrawsDragsAndInputs)
{
    // Both pictures must agree on a single hairline, at the column hairlineX reports.
    auto expectOneHairline = [&](const char* step) {
        EXPECT_EQ(RedColumns(slideRule->scalePicture()), std::set<int>{mainWindow->hairlineX()}) << step;
        EXPECT_EQ(Picture(slideRule->stripPicture()).pixel(mainWindow->hairlineX(), 12), QColor(0, 0, 128))
            << step;
    };
    pressStrip();
    moveOnStrip(100);
    moveOnStrip(400);
    releaseStrip();
    expectOneHairline("drag");
    redrawRule();
    expectOneHairline("redraw");
    clickInto(diameterEdit);
    typeInto(diameterEdit, QStringLiteral("80"));
    pressEnter();
    expectOneHairline("diameter typed");
    // After the diameter input, the hairline is placed from the velocity by XFromVelocity and is
    // not kept at the dragged column.
    EXPECT_EQ(mainWindow->hairlineX(), scale::XFromVelocity(mainWindow->flowState().velocity, 250));
    pressStrip();
    moveOnStrip(300);
    releaseStrip();
    expectOneHairline("drag after input");
    // Toggles through the button, not through showFlowState.
    clickButton(unitToggle);
    expectOneHairline("unit toggled");
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, ReadoutsFollowTheUnitAndTheHeadLossPattern)
{
    hydraulics::FlowState state = mainWindow->flowState();
    mainWindow->showFlowState(state, Ls);
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  1,96"));
    state.flow = 12.5f;
    // Showing 12.5 m³/h with three significant digits gives "12,5" after one leading space.
    mainWindow->showFlowState(state, M3h);
    EXPECT_EQ(flowEdit->text(), QStringLiteral(" 12,5"));
}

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
    // With Re = 50 000 · v: 0.1 m/s gives 5 000 (fuchsia, inaccurate), and 0.04 gives 2 000 (red,
    // unusable). 1 m/s gives 50 000 (white, no warning). At the high end, 70 gives 3 500 000
    // (fuchsia) and 250 gives 12 500 000 (red). Only the red cases write a second section.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocity);
        hydraulics::FlowState state = mainWindow->flowState();
        state.velocity = c.velocity;
        mainWindow->showFlowState(state, M3h);
        EXPECT_TRUE(headLossReadout->autoFillBackground());
        EXPECT_EQ(headLossReadout->palette().color(QPalette::Window), c.ground);
        EXPECT_EQ(statusHeader->sectionText(0), QString::fromUtf8(c.section0));
        EXPECT_EQ(statusHeader->sectionText(1), QString::fromUtf8(c.section1));
        // The section is its text's advance in the header font plus 8, so an empty warning leaves
        // a width of 8.
        EXPECT_EQ(statusHeader->sectionWidth(0),
                  QFontMetrics(statusHeader->font()).horizontalAdvance(QString::fromUtf8(c.section0)) + 8);
    }
}

TEST_F(WindowTest, WarningIsWrittenInTheLanguageInForce)
{
    // The warning is written in the language applied before showFlowState, not the one in force at
    // start.
    i18n::ApplyLanguage(2);
    hydraulics::FlowState state = mainWindow->flowState();
    state.velocity = 0.1f;
    mainWindow->showFlowState(state, M3h);
    EXPECT_EQ(statusHeader->sectionText(0), QStringLiteral(" Result inaccurate ! "));
    i18n::ApplyLanguage(3);
    // 0.04 m/s selects the other warning level, so both the language and the level change here.
    state.velocity = 0.04f;
    mainWindow->showFlowState(state, M3h);
    EXPECT_EQ(statusHeader->sectionText(0), QStringLiteral(" Результат использовать нельзя! "));
}

TEST_F(WindowTest, StateWithoutDiameterOrViscosityNeitherCrashesNorShowsNoNumbers)
{
    const struct {
        const char* what;
        float diameter, viscosity;
    } cases[] = {{"zero diameter", 0, 1}, {"zero viscosity", 50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No input exit re-reads the boxes at the mouse down (after a drag the focus is in the flow box).
        toolBar->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        hydraulics::FlowState state = mainWindow->flowState();
        state.diameter = c.diameter;
        state.viscosity = c.viscosity;
        // Kept to show that the drag below cannot move a state with no diameter or viscosity.
        const float velocity = state.velocity;
        mainWindow->showFlowState(state, M3h);
        EXPECT_EQ(RedColumns(slideRule->scalePicture()), std::set<int>{mainWindow->hairlineX()});
        // Without a diameter or viscosity, the head loss shows "---". The other texts must each
        // pass ShowsNoNumberWord.
        EXPECT_EQ(headLossReadout->text(), QStringLiteral("---"));
        for (const QString& text : {flowEdit->text(), velocityReadout->text(), statusHeader->sectionText(1)})
            EXPECT_TRUE(ShowsNoNumberWord(text)) << text.toStdString();

        const int x = mainWindow->hairlineX();
        // A full drag to x 100 must leave the velocity, the hairline and its single red column
        // where they were.
        pressStrip();
        moveOnStrip(100);
        releaseStrip();
        EXPECT_EQ(mainWindow->flowState().velocity, velocity);
        EXPECT_EQ(mainWindow->hairlineX(), x);
        EXPECT_EQ(RedColumns(slideRule->scalePicture()), std::set<int>{x});
    }
}

TEST_F(WindowTest, RejectedZeroDiameterLeavesTheRuleStillDuringADrag)
{
    // The box is left with Tab and a message comes up, yet the state then holds diameter 0, which
    // the assertions make a precondition.
    typeInto(diameterEdit, QStringLiteral("0"));
    pressTab();
    ASSERT_FALSE(messages.empty());
    ASSERT_EQ(mainWindow->flowState().diameter, 0.0f);
    const float velocity = mainWindow->flowState().velocity;
    const QString eq = flowEdit->text();
    QTest::mousePress(thumbStrip, Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseMove(thumbStrip, QPoint(400, 8));
    QTest::mouseRelease(thumbStrip, Qt::LeftButton, {}, QPoint(400, 8));
    QApplication::processEvents();
    EXPECT_EQ(mainWindow->flowState().velocity, velocity);
    EXPECT_EQ(flowEdit->text(), eq);
    // The hairline stays at its start column 260 although the mouse dragged to 400.
    EXPECT_EQ(RedColumns(slideRule->scalePicture()), std::set<int>{260});
    redrawRule(); // as the unit toggle would
    // A redraw with diameter 0 draws no ticks in row 1, and the head loss passes
    // ShowsNoNumberWord.
    EXPECT_TRUE(TickColumns(slideRule->scalePicture(), 1).empty());
    EXPECT_TRUE(ShowsNoNumberWord(headLossReadout->text()));
}
