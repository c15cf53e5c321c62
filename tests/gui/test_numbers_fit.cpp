// No number on screen reads as another: every number the program writes into a place of fixed width (the
// main window's readouts and flow box, the dialogs' readouts, the load-unit grid's cells) is shown whole
// or not at all, over a table of extreme inputs; and the readouts always show one state.
#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "hydraulics/flow_model.h"
#include "platform/editable_grid.h"
#include "platform/fonts.h"
#include "platform/glyph_button.h"
#include "platform/number_readout.h"
#include "platform/number_text.h"
#include "platform/number_text_fit.h"
#include "platform/pixel_canvas.h"
#include "platform/status_header.h"
#include "platform/text_room.h"
#include "platform/toggle_button.h"
#include "scale/geometry.h"
#include "scale/slide_rule.h"
#include "tests/start_state.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <string>

namespace {

const QString Mark = QString::fromUtf16(numtext::NoValueMark);

std::string Quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

} // namespace

class NumbersFitTest : public WindowTest {
protected:
    // Pastes `text` into the box and leaves it for the diameter box (or the flow box when it is the one).
    void enter(QLineEdit* box, const QString& text)
    {
        clickInto(box);
        box->setText(text);
        clickInto(box == diameterEdit ? flowEdit : diameterEdit);
    }

    // A readout shows its number whole or the no-value mark.
    void expectWholeOrMark(const QLabel* readout)
    {
        const QString text = readout->text();
        EXPECT_TRUE(text == Mark ||
                    numtext::FitsRoom(text, platform::TextRoom(readout), platform::AnchorOf(readout),
                                      platform::TextWidthIn(readout)))
            << readout->objectName().toStdString() << ' ' << Quoted(text);
    }

    // The flow box shows a whole number, which reads back as the flow held, to its shown digits.
    void expectFlowBoxWhole()
    {
        const QString text = flowEdit->text();
        EXPECT_TRUE(numtext::FitsRoom(text, platform::TextRoom(flowEdit), numtext::Anchor::Right,
                                      platform::TextWidthIn(flowEdit)))
            << Quoted(text);
        const double shown = mainWindow->flowState().flow / (mainWindow->flowUnit() == M3h ? 1.0 : 3.6);
        EXPECT_NEAR(numtext::StrToFloat(text), shown, 0.01 + 0.005 * shown) << Quoted(text);
    }

    // Velocity, head loss and warning all belong to the state the flow box shows, or none is shown.
    void expectOneState()
    {
        const hydraulics::HeadLossResult loss =
            hydraulics::HeadLoss(mainWindow->flowState(), mainWindow->flowState().velocity);
        if (scale::HasResults(mainWindow->flowState(), loss.headLoss)) {
            const double fromFlow =
                hydraulics::VelocityFromFlow(mainWindow->flowState(), mainWindow->flowState().flow);
            EXPECT_NEAR(mainWindow->flowState().velocity, fromFlow, 1e-5 * fromFlow);
            EXPECT_EQ(velocityReadout->text(),
                      platform::ShownNumber(velocityReadout,
                                            scale::VelocityText(mainWindow->flowState().velocity)));
            EXPECT_EQ(headLossReadout->text(),
                      platform::ShownNumber(headLossReadout, scale::HeadLossText(loss.headLoss)));
        } else {
            EXPECT_EQ(velocityReadout->text(), Mark);
            EXPECT_EQ(headLossReadout->text(), Mark);
            EXPECT_TRUE(statusHeader->sectionText(0).isEmpty());
            EXPECT_TRUE(statusHeader->sectionText(1).isEmpty());
        }
    }

    // A rejected input keeps the last accepted state on the readouts and the user's text in its box; only
    // an accepted state is read back from the flow box.
    void expectMainWindowSound()
    {
        expectWholeOrMark(velocityReadout);
        expectWholeOrMark(headLossReadout);
        if (!messages.empty())
            return;
        expectFlowBoxWhole();
        expectOneState();
    }
};

TEST_F(NumbersFitTest, MainWindowReadoutsAreWholeOrMarkedOverExtremeInputs)
{
    const struct {
        const char* diameter;
        const char* flow;
        const char* viscosity;
        hydraulics::FlowUnit unit;
    } cases[] = {
        {"1e30", "7,07", "1", M3h},    {"1e-30", "7,07", "1", M3h},    {"5", "1e30", "1", M3h},
        {"5", "99999", "1", M3h},      {"5", "1e30", "1", Ls},         {"100000", "1e30", "1", M3h},
        {"1000000", "0,01", "1", M3h}, {"50", "7,07", "1e30", M3h},    {"50", "7,07", "0,1", M3h},
        {"1e20", "1e38", "1", M3h},    {"5", "12345678", "1e-30", Ls}, {"3e38", "3e38", "3e38", M3h},
        {"50", "1234567,8", "1", M3h}, {"50", "123456,7", "1", M3h},   {"50", "7,07", "1", M3h},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("D ") + c.diameter + ", Q " + c.flow + ", ny " + c.viscosity +
                     UnitName(c.unit));
        messages.clear();
        if (mainWindow->flowUnit() != c.unit)
            clickButton(unitToggle);
        enter(viscosityEdit, QString::fromLatin1(c.viscosity));
        enter(flowEdit, QString::fromLatin1(c.flow));
        enter(diameterEdit, QString::fromLatin1(c.diameter));
        expectMainWindowSound();
    }
}

TEST_F(NumbersFitTest, LargeLossCoefficientsAndLengthsAreWholeOrMarked)
{
    clickButton(openZetaPanelButton);
    const struct {
        const char* zeta;
        const char* length;
    } cases[] = {{"1e30", "100"}, {"0", "1e30"}, {"99999", "99999"}, {"3e38", "3e38"}, {"123456", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("zeta ") + c.zeta + ", length " + c.length);
        messages.clear();
        enter(zetaEdit, QString::fromLatin1(c.zeta));
        enter(lengthEdit, QString::fromLatin1(c.length));
        expectMainWindowSound();
    }
}

TEST_F(NumbersFitTest, DraggingAHugePipeKeepsTheFlowBoxWhole)
{
    for (const char* diameter : {"10000", "1000000", "1e15"}) {
        SCOPED_TRACE(diameter);
        messages.clear();
        enter(diameterEdit, QString::fromLatin1(diameter));
        pressStrip();
        for (int x : {10, 260, 510}) {
            moveOnStrip(x);
            expectMainWindowSound();
        }
        releaseStrip();
    }
}

TEST_F(NumbersFitTest, DiameterTooLargeForAVelocityShowsNoResultsAtAll)
{
    // The velocity at 1e30 mm vanishes in 32 bits: neither the velocity of the earlier 50 mm nor a head
    // loss or warning computed with it may stand beside the new inputs.
    hydraulics::FlowState state = mainWindow->flowState();
    state.velocity = 0.04f; // a warning on screen before
    state.flow = static_cast<float>(hydraulics::FlowFromVelocity(state, 0.04));
    mainWindow->showFlowState(state, M3h);
    ASSERT_FALSE(statusHeader->sectionText(0).isEmpty());
    enter(diameterEdit, QStringLiteral("1e30"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(velocityReadout->text(), Mark);
    EXPECT_EQ(headLossReadout->text(), Mark);
    EXPECT_TRUE(statusHeader->sectionText(0).isEmpty());
    EXPECT_EQ(headLossReadout->palette().color(QPalette::Window), QColor(Qt::white));
    enter(diameterEdit, QStringLiteral("50")); // mended: all results of the new state again
    EXPECT_EQ(velocityReadout->text(), QStringLiteral("  0,04 "));
    EXPECT_NE(headLossReadout->text(), Mark);
}

TEST_F(NumbersFitTest, ReadoutTooNarrowForItsNumberShowsTheMark)
{
    // The velocity readout holds `cells` characters of its fixed-pitch face: the widest velocity it shows
    // has cells − 4 integer digits (a comma, two decimals and a trailing blank follow them).
    const int cells =
        platform::TextRoom(velocityReadout) / platform::TextWidthIn(velocityReadout)(QStringLiteral("0"));
    ASSERT_GE(cells, 8);
    const float widest = static_cast<float>(std::pow(10.0, cells - 4) - 1);
    const struct {
        float velocity;
        QString lbv;
    } cases[] = {
        {1, QStringLiteral("  1,00 ")},
        {widest, scale::VelocityText(widest)},
        {widest + 1, Mark},
        {1e30f, Mark},
    };
    for (const auto& c : cases) {
        hydraulics::FlowState state = mainWindow->flowState();
        state.velocity = c.velocity;
        state.flow = static_cast<float>(hydraulics::FlowFromVelocity(state, c.velocity));
        mainWindow->showFlowState(state, mainWindow->flowUnit());
        EXPECT_EQ(velocityReadout->text(), c.lbv) << c.velocity;
        expectMainWindowSound();
    }
}

namespace {

// A static text shows its whole text or the mark; its text, which other windows read, stays whole.
void ExpectShownWholeOrMarked(const platform::NumberReadout* readout, const QString& text)
{
    EXPECT_EQ(readout->text(), text) << readout->objectName().toStdString();
    const QString shown = readout->shownText();
    if (shown == Mark)
        EXPECT_FALSE(numtext::FitsRoom(text, platform::TextRoom(readout), numtext::Anchor::Right,
                                       platform::TextWidthIn(readout)))
            << Quoted(text) << " would fit";
    else
        EXPECT_EQ(shown, text) << readout->objectName().toStdString();
}

} // namespace

TEST_F(NumbersFitTest, StaticTextShowsItsNumberWholeOrTheMark)
{
    platform::NumberReadout readout(mainWindow);
    readout.setGeometry(0, 0, 40, 17);
    EXPECT_EQ(readout.text(), QString());
    EXPECT_EQ(readout.shownText(), QString());
    for (const char* text : {"0", "0,599", "2,16", "1230", "123456", "12345678", "1,23E30 "}) {
        readout.setText(QString::fromLatin1(text));
        ExpectShownWholeOrMarked(&readout, QString::fromLatin1(text));
    }
    readout.setText(QStringLiteral("0,599"));
    EXPECT_EQ(readout.shownText(), QStringLiteral("0,599"));
    readout.setText(QStringLiteral("12345678"));
    EXPECT_EQ(readout.shownText(), Mark);
    // What the screen shows: the mark, right-aligned, no digit of the number.
    readout.show();
    const QImage shot = readout.grab().toImage();
    readout.setText(Mark);
    EXPECT_EQ(readout.grab().toImage(), shot);
}

namespace {

// Shows a dialog as the active window, as its button in the main window does.
void ShowActive(QWidget* dialog)
{
    dialog->show();
    QApplication::setActiveWindow(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    QApplication::processEvents();
}

// Types `count` over the count of `row` in the grid's cell editor, as a user does; every key recomputes.
void TypeCount(platform::EditableGrid* grid, int row, const QString& count)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QLineEdit* editor = grid->cellEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, count);
}

// Writes `count` into every fixture's count and types it into the first, which recomputes the grid.
void SetEveryCount(platform::EditableGrid* grid, const QString& count)
{
    const int sumRow = grid->rowCount() - 1;
    for (int r = 1; r < sumRow; ++r)
        grid->setCellText(r, 0, count);
    TypeCount(grid, 0, count);
}

} // namespace

TEST_F(NumbersFitTest, DemandReadoutsAreWholeOrMarkedForAnyNumberOfDwellings)
{
    LoadUnitDialog* dialog = windows->loadUnitDialog();
    auto* dwellingsBox = find<QLineEdit>(dialog, "Einheiten");
    auto* litres = find<platform::NumberReadout>(dialog, "L_S");
    auto* cubicMetres = find<platform::NumberReadout>(dialog, "m3_h");
    ASSERT_TRUE(dwellingsBox && litres && cubicMetres);
    ShowActive(dialog);
    for (const char* dwellings : {"1", "10", "99999", "9999999", "99999999999", "999999999999999999999"}) {
        SCOPED_TRACE(dwellings);
        dwellingsBox->setText(QString::fromLatin1(dwellings));
        for (const platform::NumberReadout* readout : {litres, cubicMetres})
            ExpectShownWholeOrMarked(readout, readout->text());
    }
    dwellingsBox->setText(QStringLiteral("99999999999999999")); // 190000000 l/s
    EXPECT_EQ(litres->text(), QStringLiteral("190000000"));
    EXPECT_EQ(litres->shownText(), Mark);
    dwellingsBox->setText(QStringLiteral("1"));
    EXPECT_EQ(litres->shownText(), QStringLiteral("0,599"));
    dialog->hide();
}

TEST_F(NumbersFitTest, OrificeReadoutsAreWholeOrMarkedForExtremeInputs)
{
    OrificeDialog* dialog = windows->orificeDialog();
    auto* flow = find<QLineEdit>(dialog, "EFStrom");
    auto* diameter = find<QLineEdit>(dialog, "EDurchm");
    auto* headLoss = find<QLineEdit>(dialog, "EDH");
    auto* bore = find<platform::NumberReadout>(dialog, "STD");
    auto* zeta = find<platform::NumberReadout>(dialog, "STzeta");
    ASSERT_TRUE(flow && diameter && headLoss && bore && zeta);
    ShowActive(dialog);
    const struct {
        const char* flow;
        const char* diameter;
        const char* headLoss;
    } cases[] = {{"7,07", "50", "1"},       {"1e30", "5", "1"},          {"1e30", "1e30", "1e-30"},
                 {"1e-30", "1e30", "1e30"}, {"99999", "99999", "0,001"}, {"3e38", "1", "3e38"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flow) + " m3/h, " + c.diameter + " mm, " + c.headLoss + " m");
        messages.clear();
        flow->setText(QString::fromLatin1(c.flow));
        diameter->setText(QString::fromLatin1(c.diameter));
        headLoss->setText(QString::fromLatin1(c.headLoss));
        pressTab(); // leaving a box computes from all three
        ASSERT_TRUE(focused() == flow || focused() == diameter || focused() == headLoss);
        for (const platform::NumberReadout* readout : {bore, zeta})
            ExpectShownWholeOrMarked(readout, readout->text());
    }
    dialog->hide();
}

TEST_F(NumbersFitTest, LoadUnitGridShowsEveryNumberWholeOrMarked)
{
    LoadUnitDialog* dialog = windows->loadUnitDialog();
    auto* grid = find<platform::EditableGrid>(dialog, "StringGrid1");
    ASSERT_NE(grid, nullptr);
    ShowActive(dialog);
    const int sumRow = grid->rowCount() - 1;
    // Counts of every fixture alike; 11 of each gives totals up to 396 and the sum 915,75.
    for (const char* count : {"0", "1", "11", "99", "999", "99999", "9999999"}) {
        SCOPED_TRACE(count);
        SetEveryCount(grid, QString::fromLatin1(count));
        ASSERT_EQ(grid->cellText(0, 0), QString::fromLatin1(count));
        for (int r = 0; r <= sumRow; ++r) {
            for (int c : {0, 2, 3}) {
                const QString text = grid->cellText(r, c);
                const QString shown = grid->shownText(r, c);
                if (shown != text) {
                    EXPECT_EQ(shown, Mark) << "cell " << c << "," << r << ' ' << Quoted(text);
                    EXPECT_GT(platform::TextWidthIn(grid)(text), grid->textRoom(c)) << Quoted(text);
                }
            }
        }
    }
    // Totals of sensible counts show whole: 99 of each gives 3564 and a sum of 8241,75 load units.
    SetEveryCount(grid, QStringLiteral("99"));
    EXPECT_EQ(grid->shownText(3, 3), QStringLiteral("3564")); // the NW25 tap, 36 load units each
    EXPECT_EQ(grid->shownText(4, 3), QStringLiteral("24,75"));
    EXPECT_EQ(grid->shownText(sumRow, 3), QStringLiteral("8241,75"));
    grid->setCellText(4, 0, QStringLiteral("3"));
    TypeCount(grid, 3, QStringLiteral("11"));
    EXPECT_EQ(grid->shownText(3, 3), QStringLiteral("396"));
    // Counts too large for the sum's cell: the sum shows the mark, never its last digits alone.
    SetEveryCount(grid, QStringLiteral("99999"));
    EXPECT_EQ(grid->shownText(sumRow, 3), Mark);
    EXPECT_EQ(grid->shownText(0, 0), QStringLiteral("99999"));
    dialog->hide();
}

TEST_F(NumbersFitTest, GridDrawsTheMarkInsteadOfACutNumber)
{
    LoadUnitDialog* dialog = windows->loadUnitDialog();
    auto* grid = find<platform::EditableGrid>(dialog, "StringGrid1");
    ASSERT_NE(grid, nullptr);
    ShowActive(dialog);
    const int sumRow = grid->rowCount() - 1;
    SetEveryCount(grid, QStringLiteral("99999"));
    ASSERT_EQ(grid->shownText(sumRow, 3), Mark);
    const QRect cell = grid->visualRect(grid->model()->index(sumRow, 3));
    const QImage drawn = grid->viewport()->grab(cell).toImage();
    grid->setCellText(sumRow, 3, Mark);
    EXPECT_EQ(grid->viewport()->grab(cell).toImage(), drawn);
    dialog->hide();
}

TEST(ScaleLabelsFit, EveryLabelOnTheBoxIsWholeOverExtremeStates)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    platform::LoadFonts();
    platform::PixelCanvas scales(520, 70);
    platform::PixelCanvas strip(520, 16);
    scales.setFont(platform::ShellDlgFont(11, true));
    scale::SlideRule rule(scales, strip);
    const float diameters[] = {5, 11.53f, 11.77f, 20, 49, 57, 58, 1000, 1e6f, 1e30f};
    const struct {
        float length, zeta, viscosity;
    } pipes[] = {{100, 0, 1},    {0, 1, 1},           {37, 0, 1},    {1e30f, 0, 1},
                 {1e-30f, 0, 1}, {100, 1e30f, 1e30f}, {300, 0, 0.1f}};
    int labels = 0;
    for (float diameter : diameters) {
        for (const auto& pipe : pipes) {
            for (hydraulics::FlowUnit unit : BothFlowUnits) {
                SCOPED_TRACE(std::to_string(diameter) + " mm, L " + std::to_string(pipe.length) + ", zeta " +
                             std::to_string(pipe.zeta) + UnitName(unit));
                hydraulics::FlowState s = StartState(diameter);
                s.pipeLength = pipe.length;
                s.zetaSum = pipe.zeta;
                s.viscosity = pipe.viscosity;
                rule.drawScales(s, unit);
                for (const scale::SlideRule::Label& label : rule.drawnLabels()) {
                    EXPECT_TRUE(QRect(0, 0, 520, 70).contains(label.cell)) << label.text.toStdString();
                    EXPECT_EQ(label.cell.width(), scales.textWidth(label.text)) << label.text.toStdString();
                    ++labels;
                }
                // No ink in the label bands but that of a label standing whole on the box: no cut label and
                // no remnant of one wiped out.
                for (int row = 1; row <= 3; ++row)
                    for (int y = 20 * row - 15; y <= 20 * row - 4; ++y)
                        for (int x = 0; x < 520; ++x)
                            if (scales.pixel(x, y).lightness() < 128) {
                                const bool inLabel =
                                    std::any_of(rule.drawnLabels().begin(), rule.drawnLabels().end(),
                                                [&](const auto& l) { return l.cell.contains(x, y); });
                                ASSERT_TRUE(inLabel) << "ink at " << x << "," << y;
                            }
            }
        }
    }
    EXPECT_GT(labels, 500);
    QLocale::setDefault(QLocale::c());
}
