// The slide rule in the main window: hairline, readouts, warnings, the unit toggle and the drag.
#include "tests/gui/rule_probes.h"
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
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <set>
#include <string>

using namespace probes;

TEST_F(WindowTest, StartShowsOneHairlineAtOneMetrePerSecondWithItsReadouts)
{
    const platform::Canvas& scales = mainWindow->PaintBox1->canvas();
    EXPECT_EQ(mainWindow->HairlineX, 260);
    EXPECT_EQ(mainWindow->PrevHairlineX, 260);
    EXPECT_EQ(RedColumns(scales), std::set<int>{260});
    EXPECT_EQ(scales.pixel(261, 0), DarkGrey);
    EXPECT_EQ(mainWindow->PaintBox2->canvas().pixel(260, 12), QColor(0, 0, 128));
    EXPECT_EQ(mainWindow->PaintBox2->canvas().pixel(250, 12), Grey);
    EXPECT_EQ(mainWindow->EQ->text(), QStringLiteral("  7,07"));
    EXPECT_EQ(mainWindow->Lbv->text(), QStringLiteral("  1,00 "));
    EXPECT_EQ(mainWindow->LbDh->text(), QStringLiteral("3,2  "));
    EXPECT_EQ(mainWindow->LbDh->palette().color(QPalette::Window), White);
    EXPECT_TRUE(mainWindow->Header1->sectionText(0).isEmpty());
}

TEST_F(WindowTest, OrdinaryRepaintOnlyCopiesTheRule)
{
    mainWindow->EQ->setText(QStringLiteral("12"));
    mainWindow->Lbv->setText(QStringLiteral("x"));
    const QImage before = mainWindow->PaintBox1->canvas().image().copy();
    mainWindow->PaintBox2->repaint();
    mainWindow->PaintBox1->repaint();
    QApplication::processEvents();
    EXPECT_EQ(mainWindow->EQ->text(), QStringLiteral("12"));
    EXPECT_EQ(mainWindow->Lbv->text(), QStringLiteral("x"));
    EXPECT_EQ(mainWindow->PaintBox1->canvas().image(), before);
}

TEST_F(WindowTest, UnitToggleMovesOnlyTheFlowRow)
{
    const platform::Canvas& scales = mainWindow->PaintBox1->canvas();
    const QImage m3h = scales.image().copy();
    const std::set<int> m3hTicks = TickColumns(scales, 1);
    mainWindow->UnitsM3h = false;
    mainWindow->DrawScales();
    const std::set<int> lsTicks = TickColumns(scales, 1);
    for (const auto& [before, after] : {std::pair{48, 187}, std::pair{298, 437}}) {
        EXPECT_TRUE(m3hTicks.count(before) && !lsTicks.count(before)) << before;
        EXPECT_TRUE(lsTicks.count(after) && !m3hTicks.count(after)) << after;
    }
    EXPECT_EQ(scales.image().copy(0, 22, 520, 48), m3h.copy(0, 22, 520, 48));
    EXPECT_EQ(RedColumns(scales), std::set<int>{260});
    EXPECT_EQ(mainWindow->EQ->text(), QStringLiteral("  1,96"));
}

TEST_F(WindowTest, DragSetsVelocityFromThePointer)
{
    const struct {
        int pointerX;
        int hairlineX;
        float velocity;
    } cases[] = {
        {10, 10, 0.1f}, {260, 260, 1.0f}, {510, 510, 10.0f}, {0, 10, 0.1f}, {600, 510, 10.0f},
    };
    mainWindow->PaintBox2MouseDown();
    for (const auto& c : cases) {
        mainWindow->PaintBox2MouseMove(c.pointerX);
        EXPECT_NEAR(mainWindow->State.Velocity, c.velocity, 1e-6f * c.velocity) << c.pointerX;
        EXPECT_EQ(mainWindow->State.Flow, static_cast<float>(hydraulics::FlowFromVelocity(mainWindow->State, mainWindow->State.Velocity)));
        EXPECT_EQ(mainWindow->State.FullFlow, mainWindow->State.Flow);
        EXPECT_EQ(mainWindow->PrevHairlineX, c.hairlineX);
        EXPECT_EQ(RedColumns(mainWindow->PaintBox1->canvas()), std::set<int>{c.hairlineX});
        EXPECT_EQ(mainWindow->EQ->text(), scale::FlowText(mainWindow->State.Flow, true));
        EXPECT_EQ(mainWindow->Lbv->text(), scale::VelocityText(mainWindow->State.Velocity));
    }
    mainWindow->PaintBox2MouseUp();
    EXPECT_EQ(mainWindow->HairlineX, 260); // only the hairline on screen follows the pointer
    const float velocity = mainWindow->State.Velocity;
    mainWindow->PaintBox2MouseMove(100); // no longer dragging
    EXPECT_EQ(mainWindow->State.Velocity, velocity);
}

TEST_F(WindowTest, DragWithTheMouseOnTheThumbStrip)
{
    QTest::mousePress(mainWindow->PaintBox2, Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseMove(mainWindow->PaintBox2, QPoint(510, 8));
    QTest::mouseRelease(mainWindow->PaintBox2, Qt::LeftButton, {}, QPoint(510, 8));
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(mainWindow->State.Velocity, 10.0f);
    EXPECT_EQ(mainWindow->PrevHairlineX, 510);
    EXPECT_TRUE(mainWindow->DragIdle);
    EXPECT_EQ(mainWindow->Lbv->text(), QStringLiteral("  10,00 "));
    EXPECT_EQ(focused(), mainWindow->Panel1);
    EXPECT_TRUE(mainWindow->A->isChecked());
    mainWindow->PaintBox2->repaint(); // the screen shows the canvas
    EXPECT_EQ(mainWindow->PaintBox2->grab().toImage().pixelColor(510, 12), QColor(0, 0, 128));
}

TEST_F(WindowTest, DragHoldsThePointerOnTheStripsRowWithinTheScales)
{
    // Where the pointer is, in the strip's coordinates, after it was moved to `to` during a drag.
    auto heldAfterMoveTo = [this](QPoint to) {
        QCursor::setPos(mainWindow->PaintBox2->mapToGlobal(to));
        mainWindow->PaintBox2MouseMove(to.x());
        return mainWindow->PaintBox2->mapFromGlobal(QCursor::pos());
    };
    mainWindow->PaintBox2MouseDown();
    const struct {
        QPoint to;
        QPoint held;
    } cases[] = {
        {{100, 8}, {100, 8}}, {{100, 300}, {100, 8}}, {{300, -50}, {300, 8}},
        {{0, 8}, {10, 8}},    {{-40, 90}, {10, 8}},   {{700, 3}, {510, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldAfterMoveTo(c.to), c.held) << c.to.x() << "," << c.to.y();
    mainWindow->PaintBox2MouseUp();
    EXPECT_EQ(heldAfterMoveTo(QPoint(100, 300)), QPoint(100, 300)); // released: the pointer is free
}

TEST_F(WindowTest, ClickWithoutMoveOnlyPressesAAndTakesTheFocus)
{
    mainWindow->Panel1->setFocus(Qt::OtherFocusReason); // no input has the focus
    QApplication::processEvents();
    mainWindow->B->setDownSilently();
    const hydraulics::FlowState state = mainWindow->State;
    const QImage scales = mainWindow->PaintBox1->canvas().image().copy();
    const QString eq = mainWindow->EQ->text();
    const int x = mainWindow->PrevHairlineX;

    QTest::mousePress(mainWindow->PaintBox2, Qt::LeftButton, {}, QPoint(300, 8));
    QTest::mouseRelease(mainWindow->PaintBox2, Qt::LeftButton, {}, QPoint(300, 8));
    QApplication::processEvents();

    EXPECT_TRUE(mainWindow->A->isChecked());
    EXPECT_FALSE(mainWindow->B->isChecked());
    EXPECT_EQ(focused(), mainWindow->Panel1);
    EXPECT_EQ(mainWindow->State.Velocity, state.Velocity);
    EXPECT_EQ(mainWindow->State.Flow, state.Flow);
    EXPECT_EQ(mainWindow->State.FullFlow, state.FullFlow);
    EXPECT_EQ(mainWindow->PrevHairlineX, x);
    EXPECT_EQ(mainWindow->PaintBox1->canvas().image(), scales);
    EXPECT_EQ(mainWindow->EQ->text(), eq);
    EXPECT_TRUE(mainWindow->DragIdle);
}

TEST_F(WindowTest, OneHairlineAfterDrawsDragsAndInputs)
{
    const platform::Canvas& scales = mainWindow->PaintBox1->canvas();
    auto expectOneHairline = [&](const char* step) {
        EXPECT_EQ(RedColumns(scales), std::set<int>{mainWindow->PrevHairlineX}) << step;
        EXPECT_EQ(mainWindow->PaintBox2->canvas().pixel(mainWindow->PrevHairlineX, 12), QColor(0, 0, 128)) << step;
    };
    mainWindow->PaintBox2MouseDown();
    mainWindow->PaintBox2MouseMove(100);
    mainWindow->PaintBox2MouseMove(400);
    mainWindow->PaintBox2MouseUp();
    expectOneHairline("drag");
    mainWindow->DrawScales();
    expectOneHairline("redraw");
    clickInto(mainWindow->ED);
    typeInto(mainWindow->ED, QStringLiteral("80"));
    pressEnter();
    expectOneHairline("diameter typed");
    EXPECT_EQ(mainWindow->PrevHairlineX, mainWindow->HairlineX);
    mainWindow->PaintBox2MouseDown();
    mainWindow->PaintBox2MouseMove(300);
    mainWindow->PaintBox2MouseUp();
    expectOneHairline("drag after input");
    clickButton(mainWindow->Btn1);
    expectOneHairline("unit toggled");
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, ReadoutsFollowTheUnitAndTheHeadLossPattern)
{
    mainWindow->UnitsM3h = false;
    mainWindow->DrawScales();
    EXPECT_EQ(mainWindow->EQ->text(), QStringLiteral("  1,96"));
    mainWindow->UnitsM3h = true;
    mainWindow->State.Flow = 12.5f;
    mainWindow->DrawScales();
    EXPECT_EQ(mainWindow->EQ->text(), QStringLiteral(" 12,5"));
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocity);
        mainWindow->State.Velocity = c.velocity;
        mainWindow->DrawScales();
        EXPECT_TRUE(mainWindow->LbDh->autoFillBackground());
        EXPECT_EQ(mainWindow->LbDh->palette().color(QPalette::Window), c.ground);
        EXPECT_EQ(mainWindow->Header1->sectionText(0), QString::fromUtf8(c.section0));
        EXPECT_EQ(mainWindow->Header1->sectionText(1), QString::fromUtf8(c.section1));
        EXPECT_EQ(mainWindow->Header1->sectionWidth(0),
                  QFontMetrics(mainWindow->Header1->font()).horizontalAdvance(QString::fromUtf8(c.section0)) + 8);
    }
}

TEST_F(WindowTest, WarningIsWrittenInTheLanguageInForce)
{
    i18n::ApplyLanguage(2);
    mainWindow->State.Velocity = 0.1f;
    mainWindow->DrawScales();
    EXPECT_EQ(mainWindow->Header1->sectionText(0), QStringLiteral(" Result inaccurate ! "));
    i18n::ApplyLanguage(3);
    mainWindow->State.Velocity = 0.04f;
    mainWindow->DrawScales();
    EXPECT_EQ(mainWindow->Header1->sectionText(0), QStringLiteral(" Результат использовать нельзя! "));
}

TEST_F(WindowTest, StateWithoutDiameterOrViscosityNeitherCrashesNorShowsNoNumbers)
{
    const struct {
        const char* what;
        float diameter, viscosity;
    } cases[] = {{"zero diameter", 0, 1}, {"zero viscosity", 50, 0}};
    mainWindow->Panel1->setFocus(Qt::OtherFocusReason); // no input exit re-reads the boxes at the mouse down
    QApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mainWindow->State.Diameter = c.diameter;
        mainWindow->State.Viscosity = c.viscosity;
        const float velocity = mainWindow->State.Velocity;
        mainWindow->DrawScales();
        EXPECT_EQ(RedColumns(mainWindow->PaintBox1->canvas()), std::set<int>{mainWindow->PrevHairlineX});
        EXPECT_EQ(mainWindow->LbDh->text(), QStringLiteral("---"));
        for (const QString& text : {mainWindow->EQ->text(), mainWindow->Lbv->text(), mainWindow->Header1->sectionText(1)})
            EXPECT_TRUE(ShowsNoNumberWord(text)) << text.toStdString();

        const int x = mainWindow->PrevHairlineX;
        mainWindow->PaintBox2MouseDown();
        mainWindow->PaintBox2MouseMove(100);
        mainWindow->PaintBox2MouseUp();
        EXPECT_EQ(mainWindow->State.Velocity, velocity);
        EXPECT_EQ(mainWindow->PrevHairlineX, x);
        EXPECT_EQ(RedColumns(mainWindow->PaintBox1->canvas()), std::set<int>{x});
    }
}

TEST_F(WindowTest, RejectedZeroDiameterLeavesTheRuleStillDuringADrag)
{
    typeInto(mainWindow->ED, QStringLiteral("0"));
    pressTab();
    ASSERT_FALSE(messages.empty());
    ASSERT_EQ(mainWindow->State.Diameter, 0.0f);
    const float velocity = mainWindow->State.Velocity;
    const QString eq = mainWindow->EQ->text();
    QTest::mousePress(mainWindow->PaintBox2, Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseMove(mainWindow->PaintBox2, QPoint(400, 8));
    QTest::mouseRelease(mainWindow->PaintBox2, Qt::LeftButton, {}, QPoint(400, 8));
    QApplication::processEvents();
    EXPECT_EQ(mainWindow->State.Velocity, velocity);
    EXPECT_EQ(mainWindow->EQ->text(), eq);
    EXPECT_EQ(RedColumns(mainWindow->PaintBox1->canvas()), std::set<int>{260});
    mainWindow->DrawScales(); // as the unit toggle would
    EXPECT_TRUE(TickColumns(mainWindow->PaintBox1->canvas(), 1).empty());
    EXPECT_TRUE(ShowsNoNumberWord(mainWindow->LbDh->text()));
}
