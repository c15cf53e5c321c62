#include "tests/case_name.h"
#include "tests/gui/window_fixture.h"

#include "dialogs/orifice_dialog.h"
#include "platform/glyph_button.h"
#include "platform/number_readout.h"
#include "platform/pixel_canvas.h"
#include "platform/sketch_box.h"
#include "platform/toggle_button.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <ostream>

namespace {

QColor BoxColour(const QLineEdit* box)
{
    return box->palette().color(QPalette::Base);
}

} // namespace

class OrificeDialogTest : public WindowTest {
protected:
    OrificeDialog* dialog() const { return windows->orificeDialog(); }
    platform::PixelCanvas& sketch() { return sketchBox->canvas(); }

    void SetUp() override
    {
        WindowTest::SetUp();
        flowBox = find<QLineEdit>(dialog(), "EFStrom");
        diameterBox = find<QLineEdit>(dialog(), "EDurchm");
        headLossBox = find<QLineEdit>(dialog(), "EDH");
        boreReadout = find<platform::NumberReadout>(dialog(), "STD");
        zetaReadout = find<platform::NumberReadout>(dialog(), "STzeta");
        sketchBox = find<platform::SketchBox>(dialog(), "PaintBox1");
        closeButton = find<platform::GlyphButton>(dialog(), "SpeedButton1");
        resetButton = find<platform::GlyphButton>(dialog(), "SpeedButton2");
    }

    // A control of the main window by its name.
    template <class T = QWidget>
    T* mainControl(const char* name) const
    {
        return find<T>(mainWindow, name);
    }

    QLineEdit* flowBox = nullptr;
    QLineEdit* diameterBox = nullptr;
    QLineEdit* headLossBox = nullptr;
    platform::NumberReadout* boreReadout = nullptr;
    platform::NumberReadout* zetaReadout = nullptr;
    platform::SketchBox* sketchBox = nullptr;
    platform::GlyphButton* closeButton = nullptr;
    platform::GlyphButton* resetButton = nullptr;

    // Shows the dialog without a modal loop, so a test can work in it and look at it.
    void showDialog()
    {
        dialog()->show();
        QApplication::setActiveWindow(dialog());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog()));
        QApplication::processEvents();
    }

    // Types the three inputs, leaving each box with Tab. The reset button first puts "0" into all three,
    // so the exits on the way clear the result without a message; the last exit computes.
    void enterInputs(const QString& flow, const QString& diameter, const QString& headLoss)
    {
        clickButton(resetButton);
        clickInto(flowBox);
        typeInto(flowBox, flow);
        pressTab();
        typeInto(diameterBox, diameter);
        pressTab();
        typeInto(headLossBox, headLoss);
        pressTab();
    }

    // Opens the dialog from the main window's orifice button, runs `inside` in its modal loop and closes it
    // with its door button; returns when the main window's hand-over has run.
    void runDialog(const std::function<void()>& inside)
    {
        QTimer::singleShot(0, [this, inside] {
            QApplication::setActiveWindow(dialog());
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog()));
            inside();
            clickButton(closeButton);
        });
        clickButton(mainControl("BtnBlende"));
        // The window system gives the activation back to the main window.
        QApplication::setActiveWindow(mainWindow);
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
        QApplication::processEvents();
    }

    bool sketchIsWhite()
    {
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                if (sketch().pixel(x, y) != QColor(Qt::white))
                    return false;
        return true;
    }
};

TEST_F(OrificeDialogTest, FirstShowingTakesFlowAndDiameterAsTheMainWindowShowsThem)
{
    mainControl<QLineEdit>("EQ")->setText(QStringLiteral("  7,07"));
    showDialog();
    EXPECT_EQ(flowBox->text(), QStringLiteral("  7,07")); // unchanged, leading blanks included
    EXPECT_EQ(diameterBox->text(), QStringLiteral("50"));
    EXPECT_EQ(headLossBox->text(), QStringLiteral("0"));
    EXPECT_EQ(boreReadout->text(), QString());
    EXPECT_EQ(zetaReadout->text(), QStringLiteral("0 "));
    EXPECT_TRUE(sketchIsWhite());
    EXPECT_EQ(focused(), flowBox);
    EXPECT_EQ(BoxColour(flowBox), QColor(Qt::yellow));
    EXPECT_EQ(dialog()->size(), QSize(250, 123));
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Blendenberechnung"));
    EXPECT_EQ(find<QLabel>(dialog(), "LbFStrom")->text(), QStringLiteral("Förderstrom[m³/h]"));
    EXPECT_EQ(find<QLabel>(dialog(), "LbZeta")->text(), QStringLiteral("Zeta-Wert"));
    EXPECT_EQ(closeButton->toolTip(), QStringLiteral("Zurück"));
    EXPECT_EQ(resetButton->toolTip(), QStringLiteral("Alles Neu"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(OrificeDialogTest, FlowInLitresPerSecondIsConvertedToCubicMetresPerHour)
{
    clickInto(mainControl("Btn1"));
    ASSERT_EQ(mainWindow->flowUnit(), Ls);
    clickInto(mainControl<QLineEdit>("EQ"));
    typeInto(mainControl<QLineEdit>("EQ"), QStringLiteral("1"));
    pressTab();
    showDialog();
    EXPECT_EQ(flowBox->text(), QStringLiteral("3,60"));
}

TEST_F(OrificeDialogTest, ValidInputsShowTheCoefficientAndTheBore)
{
    struct Case {
        const char *flow, *diameter, *headLoss, *zeta, *bore;
    };
    const Case cases[] = {
        {"10", "50", "1", "9,8 ", "30,7 "},
        {"10", "50", "0,107", "1,0 ", "43,5 "}, // ζ = 1.049: close to 1 but valid
        {"1", "50", "5", "4901,6 ", "7,7 "},
        {"10", "50", "30,6", "300,0 ", "15,5 "},
        {"10", "50", "30,7", "301,0 ", "15,5 "},
    };
    showDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flow) + " " + c.diameter + " " + c.headLoss);
        enterInputs(QString::fromUtf8(c.flow), QString::fromUtf8(c.diameter), QString::fromUtf8(c.headLoss));
        EXPECT_EQ(zetaReadout->text(), QString::fromUtf8(c.zeta));
        EXPECT_EQ(boreReadout->text(), QString::fromUtf8(c.bore));
        EXPECT_EQ(BoxColour(headLossBox), QColor(Qt::white));
        EXPECT_EQ(focused(), flowBox); // Tab goes round the three boxes
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(dialog()->state().bore, 15.458339f);
}

TEST_F(OrificeDialogTest, SketchDrawsPlateArrowheadsAndWholeMillimetres)
{
    showDialog();
    enterInputs(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("1"));
    ASSERT_EQ(boreReadout->text(), QStringLiteral("30,7 "));
    const QColor black(Qt::black), white(Qt::white);
    struct Pixel {
        int x, y;
        bool black;
        const char* what;
    };
    const Pixel pixels[] = {
        {5, 5, false, "margin"},
        {10, 10, true, "pipe wall"},
        {85, 85, true, "pipe wall"},
        {86, 50, false, "right of wall"},
        {20, 30, false, "upstream bore"},
        {42, 25, true, "plate above"},
        {47, 70, true, "plate below"},
        {44, 40, false, "orifice bore"},
        {48, 25, false, "downstream"},
        {5, 48, true, "axis dash"},
        {14, 48, false, "axis gap"},
        {47, 48, true, "axis end"},
        {48, 32, true, "extension line"},
        {63, 32, false, "after extension line"},
        {60, 34, true, "upper arrowhead"},
        {58, 37, true, "upper arrowhead"},
        {57, 34, false, "beside arrow"},
        {60, 60, true, "lower arrowhead"},
        {81, 22, true, "pipe arrowhead"},
        {81, 73, true, "pipe arrowhead"},
        {60, 55, true, "bore dimension line"},
        {81, 30, true, "pipe dimension line"},
        {60, 40, false, "bore text ground"},
        {81, 40, false, "diameter text ground"},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(sketch().pixel(p.x, p.y), p.black ? black : white) << p.what << " " << p.x << "," << p.y;

    // The two texts: 31 and 50 in the dialog's font, top-left at (50, 40) and (74, 40).
    platform::PixelCanvas expected(96, 96, sketch().devicePixelRatio());
    expected.setFont(dialog()->font());
    const struct {
        int x;
        const char* text;
    } texts[] = {{50, "31"}, {74, "50"}};
    for (const auto& t : texts) {
        const QRect cell = expected.textOut(t.x, 40, QString::fromLatin1(t.text));
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                ASSERT_EQ(sketch().pixel(x, y), expected.pixel(x, y)) << t.text << " at " << x << "," << y;
    }
}

TEST_F(OrificeDialogTest, CoefficientOfOneOrLessClearsTheResultWithAMessage)
{
    showDialog();
    enterInputs(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("1"));
    clickInto(headLossBox);
    typeInto(headLossBox, QStringLiteral("0,102"));
    pressTab();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Die Eingabewerte sind außerhalb des Gültigkeitsbereichs"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Falsche Eingabe"));
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::None);
    EXPECT_EQ(zetaReadout->text(), QStringLiteral("0"));
    EXPECT_EQ(boreReadout->text(), QString());
    EXPECT_TRUE(sketchIsWhite());
    EXPECT_EQ(headLossBox->text(), QStringLiteral("0,102")); // the inputs stay as typed
}

TEST_F(OrificeDialogTest, EmptiedBoxReadsZeroAndClearsWithoutAMessage)
{
    showDialog();
    enterInputs(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("1"));
    clickInto(diameterBox);
    typeInto(diameterBox, QString());
    pressTab();
    EXPECT_EQ(diameterBox->text(), QStringLiteral("0"));
    EXPECT_EQ(zetaReadout->text(), QStringLiteral("0"));
    EXPECT_EQ(boreReadout->text(), QString());
    EXPECT_TRUE(sketchIsWhite());
    EXPECT_TRUE(messages.empty());
}

TEST_F(OrificeDialogTest, ResetPutsZeroIntoTheInputsButKeepsTheResult)
{
    showDialog();
    enterInputs(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("1"));
    QWidget* box = focused();
    clickButton(resetButton);
    for (QLineEdit* edit : {flowBox, diameterBox, headLossBox})
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(zetaReadout->text(), QStringLiteral("9,8 "));
    EXPECT_EQ(boreReadout->text(), QStringLiteral("30,7 "));
    EXPECT_EQ(sketch().pixel(44, 25), QColor(Qt::black));
    EXPECT_EQ(focused(), box); // the button takes no focus, so no box was left
    EXPECT_FLOAT_EQ(dialog()->state().flow, 10);
}

TEST_F(OrificeDialogTest, ShowingAgainKeepsInputsAndReadoutsButNotTheSketch)
{
    showDialog();
    enterInputs(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("1"));
    dialog()->hide();
    mainControl<QLineEdit>("EQ")->setText(QStringLiteral(" 12,00"));
    showDialog();
    EXPECT_EQ(flowBox->text(), QStringLiteral(" 12,00"));
    EXPECT_EQ(headLossBox->text(), QStringLiteral("1"));
    EXPECT_EQ(zetaReadout->text(),
              QStringLiteral("9,8 ")); // a result for other inputs until a box is left
    EXPECT_EQ(boreReadout->text(), QStringLiteral("30,7 "));
    EXPECT_FLOAT_EQ(dialog()->state().zeta, 9.803107f);
    EXPECT_TRUE(sketchIsWhite());
}

TEST_F(OrificeDialogTest, OnlyDigitsDecimalKeysBackspaceAndTabAreTyped)
{
    showDialog();
    QLineEdit* box = flowBox;
    typeInto(box, QStringLiteral("12"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(box, key);
    QTest::keyClicks(box, QStringLiteral("-+eA"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(focused(), box); // Enter never moves on
    EXPECT_TRUE(dialog()->isVisible());
    QTest::keyClicks(box, QStringLiteral(".5"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("12,"));        // the full stop types the decimal comma
    EXPECT_EQ(zetaReadout->text(), QStringLiteral("0 ")); // nothing computed
}

TEST_F(OrificeDialogTest, PastedTextThatIsNoNumberStopsTheComputation)
{
    showDialog();
    enterInputs(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("1"));
    clickInto(diameterBox);
    flowBox->setText(QStringLiteral("20"));    // read before the diameter
    headLossBox->setText(QStringLiteral("2")); // read after it
    QApplication::clipboard()->setText(QStringLiteral("1,2,3"));
    diameterBox->selectAll();
    QTest::keyClick(diameterBox, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(diameterBox->text(), QStringLiteral("1,2,3"));
    pressTab();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("'1,2,3' is not a valid floating point value."));
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::Error);
    EXPECT_FLOAT_EQ(dialog()->state().flow, 20);
    EXPECT_FLOAT_EQ(dialog()->state().diameter, 50);
    EXPECT_FLOAT_EQ(dialog()->state().headLoss, 1);
    EXPECT_EQ(zetaReadout->text(), QStringLiteral("9,8 "));
    EXPECT_EQ(boreReadout->text(), QStringLiteral("30,7 "));
    EXPECT_EQ(sketch().pixel(44, 25), QColor(Qt::black));
}

namespace {

// How the user leaves the dialog without a coefficient to hand over: the head loss typed before closing
// (none: closed at once), the coefficient the dialog then shows and the messages on the way.
struct CloseWithoutCoefficient {
    const char* headLoss;
    const char* zeta;
    std::size_t messages;
};

void PrintTo(const CloseWithoutCoefficient& c, std::ostream* out)
{
    if (c.headLoss)
        *out << "head loss " << c.headLoss;
    else
        *out << "closed at once";
}

const CloseWithoutCoefficient ClosesWithoutCoefficient[] = {
    {nullptr, "0", 0}, // closed at once: closing computes from the boxes, and Δh 0 clears
    {"0", "0", 0},     // cleared
    {"0,015", "0", 1}, // rejected: ζ = 0.96 at 80 mm
};

} // namespace

class OrificeCloseTest : public OrificeDialogTest,
                         public ::testing::WithParamInterface<CloseWithoutCoefficient> {};

TEST_P(OrificeCloseTest, ClosingWithoutAValidCoefficientChangesNothingInTheMainWindow)
{
    const CloseWithoutCoefficient& c = GetParam();
    ASSERT_EQ(focused(), mainControl<QLineEdit>("ED"));
    const QString flow = mainControl<QLineEdit>("EQ")->text();
    runDialog([&] {
        if (c.headLoss)
            enterInputs(QStringLiteral("10"), QStringLiteral("80"), QString::fromLatin1(c.headLoss));
    });
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(zetaReadout->text(), QString::fromLatin1(c.zeta));
    EXPECT_EQ(messages.size(), c.messages);
    EXPECT_FALSE(mainControl("Panel2")->isVisible());
    EXPECT_TRUE(mainControl("Label5")->isVisible());
    EXPECT_EQ(mainControl<QLineEdit>("EZeta")->text(), QStringLiteral("0"));
    EXPECT_EQ(mainControl<QLineEdit>("ELaen")->text(), QStringLiteral("100"));
    EXPECT_EQ(mainControl<QLineEdit>("ED")->text(), QStringLiteral("50"));
    EXPECT_EQ(mainControl<QLineEdit>("EQ")->text(), flow);
    EXPECT_EQ(focused(), mainControl<QLineEdit>("ED"));
}

INSTANTIATE_TEST_SUITE_P(Closes, OrificeCloseTest, ::testing::ValuesIn(ClosesWithoutCoefficient),
                         PrintedCaseName());

TEST_F(OrificeDialogTest, HandOverOpensTheZetaPanelWithTheOrificesCoefficientAndDiameter)
{
    clickInto(mainControl<QLineEdit>("EQ"));
    typeInto(mainControl<QLineEdit>("EQ"), QStringLiteral("10"));
    pressTab();
    runDialog([this] { enterInputs(QStringLiteral("10"), QStringLiteral("80"), QStringLiteral("1")); });
    EXPECT_TRUE(mainControl("Panel2")->isVisible());
    EXPECT_FALSE(mainControl("Label5")->isVisible());
    EXPECT_FALSE(mainControl("BtnZeta")->isEnabled());
    EXPECT_EQ(mainControl<QLineEdit>("EZeta")->text(), QStringLiteral("64,2 ")); // with its blank
    EXPECT_EQ(mainControl<QLineEdit>("ELaen")->text(), QStringLiteral("0"));
    EXPECT_EQ(mainControl<QLineEdit>("ED")->text(), QStringLiteral("80"));
    EXPECT_EQ(focused(), mainControl<QLineEdit>("EQ"));

    // Once applied, the head loss is the orifice's own: v²·ζ/(2·9.81) at 10 m³/h in 80 mm, about 1 m.
    // With the old length of 100 m it would be 1,4.
    pressTab();
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(mainWindow->flowState().zetaSum, 64.2f);
    EXPECT_EQ(mainWindow->flowState().pipeLength, 0.0f);
    EXPECT_EQ(mainWindow->flowState().diameter, 80.0f);
    EXPECT_EQ(mainControl<QLabel>("LbDh")->text(), QStringLiteral("1,0  "));
}

// The decimal key in the orifice dialog: the comma and the full stop both type the separator in force.
class OrificeDecimalKeyTest : public OrificeDialogTest, public ::testing::WithParamInterface<bool> {
protected:
    OrificeDecimalKeyTest()
    {
        if (GetParam())
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
};

TEST_P(OrificeDecimalKeyTest, BothKeysTypeTheLocalesSeparator)
{
    const QString point = GetParam() ? QStringLiteral(".") : QStringLiteral(",");
    showDialog();
    for (const char* headLoss : {"0.5", "0,5"}) {
        SCOPED_TRACE(headLoss);
        enterInputs(QStringLiteral("10.0"), QStringLiteral("50,0"), QString::fromLatin1(headLoss));
        EXPECT_EQ(flowBox->text(), QStringLiteral("10") + point + QStringLiteral("0"));
        EXPECT_EQ(diameterBox->text(), QStringLiteral("50") + point + QStringLiteral("0"));
        EXPECT_EQ(headLossBox->text(), QStringLiteral("0") + point + QStringLiteral("5"));
        EXPECT_FLOAT_EQ(dialog()->state().headLoss, 0.5f);
        EXPECT_EQ(zetaReadout->text(), QStringLiteral("4") + point + QStringLiteral("9 "));
    }
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, OrificeDecimalKeyTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "English" : "German");
                         });

// Reset puts "0" into the boxes but leaves the last result on screen. Closing then must not hand over
// that result with a diameter of "0": closing applies the boxes first, which clears the result, and the
// main window stays as it was. The flow box keeps the focus and every later exit goes through.
TEST_F(OrificeDialogTest, ResetThenCloseHandsOverNothing)
{
    clickInto(mainControl<QLineEdit>("EQ"));
    runDialog([this] {
        enterInputs(QStringLiteral("10"), QStringLiteral("80"), QStringLiteral("1"));
        ASSERT_EQ(zetaReadout->text(), QStringLiteral("64,2 "));
        clickButton(resetButton);
    });
    EXPECT_EQ(zetaReadout->text(), QStringLiteral("0"));
    EXPECT_FALSE(mainControl("Panel2")->isVisible());
    EXPECT_EQ(mainControl<QLineEdit>("ED")->text(), QStringLiteral("50"));
    EXPECT_EQ(focused(), mainControl<QLineEdit>("EQ"));
    pressTab();
    clickInto(mainControl("Btn1"));
    clickInto(mainControl<QLineEdit>("ED"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(mainWindow->flowState().diameter, 50.0f);
}

// A value typed and not yet left when the dialog is closed counts: the coefficient handed over is the
// one for the inputs shown, not the one computed before.
TEST_F(OrificeDialogTest, ClosingAppliesTheBoxInProgress)
{
    runDialog([this] {
        enterInputs(QStringLiteral("10"), QStringLiteral("80"), QStringLiteral("1"));
        typeInto(flowBox, QStringLiteral("20"));
    });
    EXPECT_EQ(mainControl<QLineEdit>("EZeta")->text(),
              QStringLiteral("16,1 ")); // a quarter of 64,23 at twice the flow
    EXPECT_EQ(mainControl<QLineEdit>("ED")->text(), QStringLiteral("80"));
    EXPECT_TRUE(messages.empty());
}

// A diameter pasted into the dialog that is no number never reaches the main window: closing meets the
// conversion error once, the result is then none, and the main window keeps its diameter.
TEST_F(OrificeDialogTest, APastedDiameterThatIsNoNumberIsNotHandedOver)
{
    runDialog([this] {
        enterInputs(QStringLiteral("10"), QStringLiteral("80"), QStringLiteral("1"));
        clickInto(diameterBox);
        diameterBox->setText(QStringLiteral("8O")); // as pasted
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("'8O' is not a valid floating point value."));
    EXPECT_FALSE(mainControl("Panel2")->isVisible());
    EXPECT_EQ(mainControl<QLineEdit>("ED")->text(), QStringLiteral("50"));
    EXPECT_EQ(mainControl<QLineEdit>("EZeta")->text(), QStringLiteral("0"));
    pressTab();
    EXPECT_EQ(messages.size(), 1u);
}

// The hand-over moves the focus into the flow box and leaves its text selected.
TEST_F(OrificeDialogTest, HandOverSelectsTheFlow)
{
    ASSERT_EQ(focused(), mainControl<QLineEdit>("ED"));
    runDialog([this] { enterInputs(QStringLiteral("10"), QStringLiteral("80"), QStringLiteral("1")); });
    ASSERT_EQ(focused(), mainControl<QLineEdit>("EQ"));
    EXPECT_EQ(mainControl<QLineEdit>("EQ")->selectedText(), mainControl<QLineEdit>("EQ")->text());
    EXPECT_EQ(mainWindow->flowState().diameter, 80.0f); // the move left ED: the hand-over is applied at once
}

// A diameter below the main window's bound handed over while the focus is in the flow box: the next exit
// rejects it and puts the focus into the diameter box, text selected, not back into the flow box, which
// holds nothing wrong. The user types a new diameter and goes on.
TEST_F(OrificeDialogTest, ATooSmallDiameterHandedOverIsMendedInItsBox)
{
    clickInto(mainControl<QLineEdit>("EQ"));
    runDialog([this] { enterInputs(QStringLiteral("0,01"), QStringLiteral("3"), QStringLiteral("1")); });
    ASSERT_EQ(mainControl<QLineEdit>("ED")->text(), QStringLiteral("3"));
    ASSERT_EQ(focused(), mainControl<QLineEdit>("EQ"));
    pressTab();
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(focused(), mainControl<QLineEdit>("ED"));
    EXPECT_EQ(mainControl<QLineEdit>("ED")->selectedText(), QStringLiteral("3"));
    QTest::keyClicks(mainControl<QLineEdit>("ED"), QStringLiteral("50"));
    pressTab();
    pressTab();
    pressTab();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(mainWindow->flowState().diameter, 50.0f);
    EXPECT_FLOAT_EQ(mainWindow->flowState().zetaSum, 127.0f);
}
