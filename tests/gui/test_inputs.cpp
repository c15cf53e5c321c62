#include "tests/case_name.h"
#include "tests/flow_units.h"
#include "tests/gui/window_fixture.h"

#include "dialogs/language_dialog.h"
#include "platform/colours.h"
#include "platform/glyph_button.h"
#include "platform/toggle_button.h"
#include "platform/up_down_buttons.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace {

QColor Mark(QWidget* w)
{
    return platform::Color(w);
}

// A button as painted: its top-left edge pixel (white raised, grey sunken) and the ground inside it.
std::pair<QColor, QColor> EdgeAndGround(QWidget* button)
{
    const QImage face = button->grab().toImage();
    return {face.pixelColor(0, 0), face.pixelColor(2, 2)};
}

} // namespace

class InputTest : public WindowTest {
protected:
    // The scales as drawn now: each drawing of the scales gives a new picture.
    void markScales() { markedScales_ = slideRule->scales().cacheKey(); }
    bool scalesRedrawn() { return slideRule->scales().cacheKey() != markedScales_; }
    qint64 markedScales_ = 0;

    // Types `text` into `box` and leaves it with Tab (the focus is put into the box by a click first).
    void enterValue(QLineEdit* box, const QString& text)
    {
        clickInto(box);
        typeInto(box, text);
        pressTab();
    }
    // A click on the spin button's upper or lower half.
    void clickSpinUp() { clickSpinAt(4); }
    void clickSpinDown() { clickSpinAt(14); }
    void clickSpinAt(int y)
    {
        QTest::mouseClick(roughnessSpin, Qt::LeftButton, {}, QPoint(8, y));
        QApplication::processEvents();
    }
};

TEST_F(InputTest, EnterMovesBetweenDiameterAndFlow)
{
    ASSERT_EQ(focused(), diameterEdit);
    pressEnter();
    EXPECT_EQ(focused(), flowEdit);
    EXPECT_EQ(flowEdit->text().trimmed(), QStringLiteral("7,07"));
    pressEnter();
    EXPECT_EQ(focused(), diameterEdit);
    EXPECT_EQ(diameterEdit->text(), QStringLiteral("50"));
    clickInto(viscosityEdit);
    pressEnter();
    EXPECT_EQ(focused(), diameterEdit);
}

TEST_F(InputTest, OnlyDigitsAndTheDecimalKeysCanBeTyped)
{
    diameterEdit->selectAll();
    QTest::keyClicks(diameterEdit, QStringLiteral("1.-a+e2,5"));
    EXPECT_EQ(diameterEdit->text(), QStringLiteral("1,2,5")); // the full stop types the decimal comma too
}

namespace {

// A value typed into a box (the flow in `unit`), and whether the box's bounds accept it.
struct BoundCase {
    const char* box;
    const char* text;
    hydraulics::FlowUnit unit;
    bool accepted;
};

void PrintTo(const BoundCase& c, std::ostream* out)
{
    *out << c.box << " " << (*c.text ? c.text : "(empty)") << UnitName(c.unit)
         << (c.accepted ? " accepted" : " refused");
}

// In l/s 0,0014 is 0.00504 m³/h, above the bound; 0,0013 is 0.00468 m³/h, below it; 0,005 l/s is
// 0,018 m³/h.
const BoundCase BoundCases[] = {
    {"Eny", "0,1", M3h, true},   {"Eny", "0,09", M3h, false}, {"EQ", "0,005", M3h, false},
    {"EQ", "0,0051", M3h, true}, {"ED", "5", M3h, true},      {"ED", "4,9", M3h, false},
    {"EQ", "0,0014", Ls, true},  {"EQ", "0,0013", Ls, false}, {"ED", "", M3h, false},
    {"EQ", "0,0051", Ls, true},  {"EQ", "0,005", Ls, true},
};

} // namespace

class BoundTest : public InputTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(BoundTest, BoundsAreJudgedOnTheStoredValue)
{
    const BoundCase& c = GetParam();
    if (c.unit == Ls)
        clickInto(unitToggle);
    auto* box = mainWindow->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    enterValue(box, QString::fromUtf8(c.text));
    if (c.accepted) {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(Mark(box), QColor(Qt::white));
        EXPECT_NE(focused(), box);
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Eingabewert ist zu klein !"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Eingabefehler"));
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(focused(), box);
    EXPECT_EQ(Mark(box), QColor(Qt::yellow));
    pressTab(); // Tab cannot leave the box until the value is mended
    EXPECT_EQ(focused(), box);
    EXPECT_EQ(messages.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Typed, BoundTest, ::testing::ValuesIn(BoundCases), PrintedCaseName());

TEST_F(InputTest, EmptyBoxReadsAsZero)
{
    enterValue(diameterEdit, QString());
    EXPECT_EQ(diameterEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(InputTest, NewFlowMovesTheHairlineButLeavesTheScales)
{
    clickInto(flowEdit); // leaving ED redraws the scales
    markScales();
    typeInto(flowEdit, QStringLiteral("1"));
    pressTab();
    EXPECT_NEAR(mainWindow->flowState().velocity, 0.1415, 5e-5);
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  1,00"));
    EXPECT_FALSE(scalesRedrawn());
    EXPECT_EQ(mainWindow->flowState().fullFlow, mainWindow->flowState().flow);
}

TEST_F(InputTest, FirstExitTakesTheFlowAsShown)
{
    EXPECT_NEAR(mainWindow->flowState().flow, 7.0686, 1e-4);
    pressTab();
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 7.07f);
}

TEST_F(InputTest, NewDiameterRedrawsTheScales)
{
    pressTab(); // the flow as EQ shows it
    const double before = mainWindow->flowState().velocity;
    clickInto(diameterEdit);
    markScales();
    typeInto(diameterEdit, QStringLiteral("80"));
    pressEnter();
    EXPECT_EQ(focused(), flowEdit);
    EXPECT_NEAR(mainWindow->flowState().velocity / before, (50.0 / 80) * (50.0 / 80), 1e-6);
    EXPECT_TRUE(scalesRedrawn());
    EXPECT_TRUE(partialFlowButton("A")->isChecked());
}

// Each exit, one after the other in one window, in either flow unit.
class ExitRedrawTest : public InputTest, public ::testing::WithParamInterface<hydraulics::FlowUnit> {};

TEST_P(ExitRedrawTest, AcceptedExitShowsWhatAFullRedrawOfItsStateShows)
{
    // Exits of each box in turn: new numbers, both Reynolds warnings and back, a pipe without head-loss
    // anchors, and a diameter so large that the velocity vanishes (the readouts then show no number).
    const struct {
        const char* box;
        const char* text;
        bool results;
    } cases[] = {
        {"ED", "80", true},   {"Eny", "10", true},
        {"Eny", "30", true},  {"Eny", "1", true},
        {"EZeta", "5", true}, {"ELaen", "0", true},
        {"EZeta", "0", true}, {"ELaen", "100", true},
        {"EQ", "3", true},    {"ED", "100000000000000000000000000000", false},
        {"ED", "50", true},
    };
    // What the readouts show, and what a screen reader hears of them.
    const auto readouts = [this] {
        QStringList shown{headLossReadout->text(),      Mark(headLossReadout).name(),
                          velocityReadout->text(),      flowEdit->text(),
                          statusHeader->sectionText(0), statusHeader->sectionText(1)};
        for (QWidget* w :
             std::initializer_list<QWidget*>{headLossReadout, velocityReadout, flowEdit, statusHeader})
            shown << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        return shown.join(QStringLiteral(" | ")).toStdString();
    };
    if (GetParam() == Ls)
        clickInto(unitToggle);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        enterValue(mainWindow->findChild<QLineEdit*>(QString::fromLatin1(c.box)),
                   QString::fromLatin1(c.text));
        ASSERT_TRUE(messages.empty());
        const std::string afterExit = readouts();
        EXPECT_EQ(velocityReadout->text().contains(QStringLiteral("---")), !c.results);
        redrawRule();
        EXPECT_EQ(afterExit, readouts());
    }
}

INSTANTIATE_TEST_SUITE_P(Units, ExitRedrawTest, ::testing::ValuesIn(BothFlowUnits), PrintedCaseName());

TEST_F(InputTest, SpinButtonStepsTheRoughnessInARing)
{
    const QString velocity = headLossReadout->text();
    const char* expected[] = {"0,20", "0,00", "0,05"};
    for (const char* k : expected) {
        clickSpinDown();
        EXPECT_EQ(roughnessReadout->text(), QString::fromLatin1(k));
    }
    EXPECT_EQ(mainWindow->flowState().roughnessClass, 2);
    EXPECT_EQ(focused(), static_cast<QWidget*>(roughnessSpin));
    EXPECT_EQ(Mark(roughnessReadout), QColor(Qt::yellow));
    EXPECT_EQ(headLossReadout->text(), velocity); // nothing applied while the spin button has the focus
    clickSpinUp();
    EXPECT_EQ(roughnessReadout->text(), QStringLiteral("0,00"));
    clickInto(diameterEdit);
    EXPECT_EQ(Mark(roughnessReadout), QColor(Qt::white));
    EXPECT_NE(headLossReadout->text(), velocity);
}

TEST_F(InputTest, UnitToggleShowsTheFlowInLitresPerSecond)
{
    pressTab();
    clickInto(unitToggle);
    EXPECT_EQ(mainWindow->flowUnit(), Ls);
    EXPECT_TRUE(unitToggle->isChecked());
    EXPECT_EQ(EdgeAndGround(unitToggle),
              std::make_pair(QColor(128, 128, 128), QColor(0, 255, 255))); // sunken
    EXPECT_EQ(unitToggle->text(), QStringLiteral("l/s"));
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  1,96"));
    EXPECT_EQ(focused(), static_cast<QWidget*>(toolBar));
    clickInto(unitToggle);
    EXPECT_EQ(mainWindow->flowUnit(), M3h);
    EXPECT_FALSE(unitToggle->isChecked());
    EXPECT_EQ(EdgeAndGround(unitToggle),
              std::make_pair(QColor(Qt::white), toolBar->palette().color(QPalette::Button)));
    EXPECT_EQ(unitToggle->text(), QStringLiteral("m³/h"));
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  7,07"));
}

TEST_F(InputTest, PastedTextThatIsNoNumberShowsTheConversionError)
{
    lengthEdit->setText(QStringLiteral("20")); // read before the diameter
    diameterEdit->setText(QStringLiteral("1,2,3"));
    pressTab();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("'1,2,3' is not a valid floating point value."));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Brisvane"));
    EXPECT_EQ(mainWindow->flowState().pipeLength, 20.0f); // read before the diameter: stored
    EXPECT_EQ(mainWindow->flowState().diameter, 50.0f);   // the failing box: unchanged
}

TEST_F(InputTest, ARejectedZeroDiameterNeverBreaksTheRule)
{
    enterValue(diameterEdit, QStringLiteral("0"));
    ASSERT_EQ(mainWindow->flowState().diameter, 0.0f);
    clickButton(openPartialFlowsButton);
    for (platform::GlyphButton* b : {partialFlowButton("B"), partialFlowButton("L"), partialFlowButton("A")})
        clickButton(b);
    clickInto(unitToggle);
    QTest::mousePress(thumbStrip, Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseMove(thumbStrip, QPoint(300, 8));
    QTest::mouseRelease(thumbStrip, Qt::LeftButton, {}, QPoint(300, 8));
    redrawRule();
    for (QWidget* w : std::initializer_list<QWidget*>{flowEdit, velocityReadout, headLossReadout}) {
        const QString text = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->text()
                                                         : qobject_cast<QLabel*>(w)->text();
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << text.toStdString();
    }
    EXPECT_TRUE(std::isfinite(mainWindow->flowState().velocity));
}

TEST_F(InputTest, LosingTheWindowIsNoExit)
{
    clickInto(diameterEdit);
    typeInto(diameterEdit, QStringLiteral("3")); // would be rejected on exit
    QWidget* other = windows->languageDialog();
    other->show();
    QApplication::setActiveWindow(other);
    QApplication::processEvents();
    EXPECT_TRUE(messages.empty());
    other->hide();
    QApplication::setActiveWindow(mainWindow);
    QApplication::processEvents();
    EXPECT_EQ(focused(), diameterEdit);
    EXPECT_EQ(Mark(diameterEdit), QColor(Qt::yellow));
    EXPECT_TRUE(messages.empty());
}

TEST_F(InputTest, ARejectedExitDoesNotReenterWhileItsBoxIsOpen)
{
    // While the message box is up, the user clicks into another box: that is no new exit.
    platform::SetMessageBoxHook([this](const platform::MessageRecord& m) {
        messages.push_back(m);
        flowEdit->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    });
    clickInto(diameterEdit);
    typeInto(diameterEdit, QStringLiteral("3"));
    pressTab();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), diameterEdit);
    EXPECT_EQ(Mark(flowEdit), QColor(Qt::white)) << "the flow box was never entered";
}

// The decimal key: the comma and the full stop both type the separator of the locale in force, in every
// box that takes a decimal number, so that 1.5 and 1,5 are one and a half in English and in German.
struct DecimalLocale {
    const char* name;
    QLocale locale;
    const char* shown; // 1.5 as the box shows it
};

class DecimalKeyTest : public InputTest, public ::testing::WithParamInterface<DecimalLocale> {
protected:
    DecimalKeyTest() { locale = GetParam().locale; }
};

TEST_P(DecimalKeyTest, BothKeysTypeTheLocalesSeparator)
{
    clickButton(openZetaPanelButton);
    for (const char* typed : {"1.5", "1,5"}) {
        for (QLineEdit* box : {viscosityEdit, zetaEdit, lengthEdit}) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + typed);
            clickInto(box);
            typeInto(box, QString::fromLatin1(typed));
            EXPECT_EQ(box->text(), QString::fromLatin1(GetParam().shown));
            pressTab();
        }
        EXPECT_TRUE(messages.empty());
        EXPECT_FLOAT_EQ(mainWindow->flowState().viscosity, 1.5f);
        EXPECT_FLOAT_EQ(mainWindow->flowState().zetaSum, 1.5f);
        EXPECT_FLOAT_EQ(mainWindow->flowState().pipeLength, 1.5f);
    }
    enterValue(flowEdit, QStringLiteral("2.25"));
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 2.25f);
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DecimalKeyTest,
    ::testing::Values(DecimalLocale{"English", QLocale(QLocale::English, QLocale::UnitedStates), "1.5"},
                      DecimalLocale{"German", QLocale(QLocale::German, QLocale::Germany), "1,5"}),
    [](const ::testing::TestParamInfo<DecimalLocale>& info) { return std::string(info.param.name); });
