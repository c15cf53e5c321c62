// What a screen reader is told while the user works by keyboard: every change of the results is said once,
// after the focus has settled, with the captions and units the window shows in the language in force and
// the warning of the status header; the focus always ends on a control the user sees, never on the tool
// bar. What is said is read as assistive technology reads it: the text of the window's notification.
#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "platform/accessible.h"
#include "platform/colours.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {

const QString NothingSaid = QStringLiteral("(nothing new)");

struct Language {
    const char* name;
    QLocale locale;
    std::uint16_t userLanguage;
    const char* velocity;   // the velocity caption
    const char* headLoss;   // the head-loss caption
    const char* per100m;    // the reference length while the loss-coefficient panel is closed
    const char* inaccurate; // the warning of a Reynolds number outside the trusted band
};

const Language German{"German",
                      QLocale(QLocale::German, QLocale::Germany),
                      0x0407,
                      "Geschwindigk.",
                      "Druckverlust",
                      "pro 100 m",
                      "Ergebnis wird ungenau !"};
const Language English{"English",
                       QLocale(QLocale::English, QLocale::UnitedStates),
                       0x0409,
                       "Velocity",
                       "Pressure Loss",
                       "per 100 m",
                       "Result inaccurate !"};

} // namespace

class SpokenTest : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    SpokenTest()
    {
        locale = GetParam().locale;
        userLanguage = GetParam().userLanguage;
    }

    // Marks what was said last, so that a step that says nothing leaves the mark.
    void forget() { platform::Announce(mainWindow, NothingSaid); }
    std::string said() const { return NotificationText(mainWindow).toStdString(); }

    // The results as the window shows them now, in the words of the language in force.
    std::string shownResults(const QString& warning = {}) const
    {
        const Language& l = GetParam();
        QString said = QString::fromUtf8(l.velocity) + u' ' + velocityReadout->text().simplified() +
                       QStringLiteral(" m/s, ") + QString::fromUtf8(l.headLoss) + u' ' +
                       headLossReadout->text().simplified() + QStringLiteral(" m ") +
                       QString::fromUtf8(l.per100m);
        return (warning.isEmpty() ? said : said + u' ' + warning).toStdString();
    }
};

// Each change of the results by the keyboard or the mouse is said once, as the window then shows it, and
// the focus stays on (or comes back to) the input the user was in.
TEST_P(SpokenTest, EveryChangeOfTheResultsIsSaidOnceAfterTheFocusSpeech)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        QWidget* focus;
        bool changes = true; // whether the results change, and so are said
    };
    const Step steps[] = {
        {"diameter 40, Enter", [&] { typeInto(diameterEdit, QStringLiteral("40")), pressEnter(); }, flowEdit},
        {"flow 2, Tab", [&] { typeInto(flowEdit, QStringLiteral("2")), pressTab(); }, roughnessSpin},
        {"roughness up, Shift+Tab", [&] { press("Up"), press("Shift+Tab"); }, flowEdit},
        {"unit toggle F7", [&] { press("F7"); }, unitToggle},
        {"bar opened with F2, no input left", [&] { press("F2"); }, unitToggle, false},
        {"a half with Alt+3", [&] { press("Alt+3"); }, unitToggle},
        {"bar closed with F2", [&] { press("F2"); }, unitToggle},
        {"a drag from the flow box",
         [&] {
             clickInto(flowEdit);
             forget();
             pressStrip(200);
             for (int x : {220, 240, 260})
                 moveOnStrip(x);
             releaseStrip();
         },
         flowEdit},
        {"load-unit hand-over from the diameter box",
         [&] {
             clickInto(diameterEdit);
             forget();
             QTimer::singleShot(0, [this] { windows->loadUnitDialog()->close(); });
             clickButton(loadUnitButton);
             QApplication::setActiveWindow(mainWindow);
             QApplication::processEvents();
         },
         flowEdit},
    };
    clickInto(diameterEdit);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        forget();
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(focused(), step.focus);
        EXPECT_EQ(said(), step.changes ? shownResults() : NothingSaid.toStdString());
    }

    // Said once the key's event is over: the focus has moved (and was spoken) before the results are.
    clickInto(flowEdit);
    typeInto(flowEdit, QStringLiteral("3"));
    forget();
    QTest::keyClick(flowEdit, Qt::Key_Tab);
    EXPECT_EQ(focused(), roughnessSpin);
    EXPECT_EQ(said(), NothingSaid.toStdString());
    QApplication::processEvents();
    EXPECT_EQ(said(), shownResults());
    EXPECT_TRUE(messages.empty());
}

// The red or fuchsia ground of the head loss is heard as the warning it stands for: in the readout's name
// and after the results that are said.
TEST_P(SpokenTest, TheWarningIsSaidWithTheResultsAndNamesTheHeadLoss)
{
    const QString warning = QString::fromUtf8(GetParam().inaccurate);
    press("F8");
    typeInto(viscosityEdit, QStringLiteral("10")); // Re 5 000: inaccurate, a fuchsia head loss
    forget();
    pressEnter();
    QApplication::processEvents();
    ASSERT_EQ(platform::Color(headLossReadout), platform::colours::Fuchsia);
    EXPECT_EQ(said(), shownResults(warning));
    const QString name = QAccessible::queryAccessibleInterface(headLossReadout)->text(QAccessible::Name);
    EXPECT_TRUE(name.endsWith(warning)) << name.toStdString();

    press("F8");
    typeInto(viscosityEdit, QStringLiteral("1")); // trusted again: no warning heard
    forget();
    pressEnter();
    QApplication::processEvents();
    EXPECT_EQ(said(), shownResults());
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(headLossReadout)->text(QAccessible::Name).contains(warning));
}

// A rejected exit says no results: its message box speaks, and the focus stays in the box at fault.
TEST_P(SpokenTest, ARejectedExitSaysNoResults)
{
    typeInto(diameterEdit, QStringLiteral("3"));
    forget();
    pressEnter();
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), diameterEdit);
    EXPECT_EQ(said(), NothingSaid.toStdString());
}

INSTANTIATE_TEST_SUITE_P(InTwoLanguages, SpokenTest, ::testing::Values(German, English),
                         [](const ::testing::TestParamInfo<Language>& info) { return info.param.name; });

// A key or button that leaves an input runs its exit and then gives the focus back to a control the user
// sees: the box left, entered again (its yellow mark) with its whole text selected and no second exit; the
// flow box when the box left has gone; the unit toggle after F7. A rejected exit keeps the focus in the box
// at fault.
TEST_F(WindowTest, TheFocusComesBackToTheInputLeftByAKeyOrTheRule)
{
    struct Case {
        const char* what;
        QWidget* from;
        std::function<void()> act;
        QWidget* focus;
    };
    const Case cases[] = {
        {"F7 from the diameter box", diameterEdit, [&] { press("F7"); }, unitToggle},
        {"F7 back from the flow box", flowEdit, [&] { press("F7"); }, unitToggle},
        {"F2 from the flow box", flowEdit, [&] { press("F2"); }, flowEdit},
        {"a drag from the viscosity box", viscosityEdit,
         [&] { pressStrip(150), moveOnStrip(180), releaseStrip(); }, viscosityEdit},
        {"a drag from the spin button", roughnessSpin, [&] { pressStrip(150), releaseStrip(); },
         roughnessSpin},
        {"F3 from the length box, which then hides", lengthEdit, [&] { press("F3"); }, flowEdit},
    };
    press("F3"); // the loss-coefficient panel open
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.from == roughnessSpin)
            clickInto(flowEdit), pressTab();
        else
            clickInto(c.from);
        c.act();
        QApplication::processEvents();
        ASSERT_EQ(focused(), c.focus);
        if (c.focus == unitToggle) { // the box left was accepted and lost its mark
            EXPECT_EQ(platform::Color(c.from), QColor(Qt::white));
            continue;
        }
        EXPECT_EQ(
            platform::Color(c.focus == roughnessSpin ? static_cast<QWidget*>(roughnessReadout) : c.focus),
            QColor(Qt::yellow));
        if (auto* box = qobject_cast<QLineEdit*>(c.focus)) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
    EXPECT_TRUE(messages.empty());

    // A diameter too small, left by F7: one message, the focus in the box at fault, the unit toggled.
    clickInto(diameterEdit);
    typeInto(diameterEdit, QStringLiteral("3"));
    press("F7");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), diameterEdit);
    EXPECT_EQ(diameterEdit->selectedText(), QStringLiteral("3"));
}

// A box entered by the keyboard has its whole text selected, and a screen reader reads that selection
// whole: the text is one run over all its characters (a reader joins the runs of a line before it
// speaks it), and the selection covers it all: "50 selected", "  7,07 selected".
TEST_P(SpokenTest, TheSelectionOfABoxEnteredIsReadWhole)
{
    clickButton(openZetaPanelButton);
    const struct {
        const char* key;
        QLineEdit* box;
    } moves[] = {{"Tab", flowEdit}, {"Return", diameterEdit}, {"Shift+Tab", lengthEdit}};
    for (const auto& [key, box] : moves) {
        press(key);
        ASSERT_EQ(focused(), box);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
        ASSERT_NE(text, nullptr);
        const int length = static_cast<int>(box->text().size());
        ASSERT_GT(length, 1);
        SCOPED_TRACE(box->text().toStdString());
        int start = -1, end = -1;
        ASSERT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, length));
        for (int offset = 0; offset < length; ++offset) {
            text->attributes(offset, &start, &end);
            EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, length)) << "run at " << offset;
        }
        EXPECT_EQ(text->text(0, length), box->text());
    }
}
