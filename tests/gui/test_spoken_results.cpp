// What a screen reader is told while the user works by keyboard: every change of the results is said once,
// after the focus has settled, with the captions and units the window shows in the language in force and
// the warning of the status header; the focus always ends on a control the user sees, never on the tool
// bar; a box entered by the keyboard tells that its whole text is selected. The events are recorded as
// assistive technology receives them.
#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "platform/colours.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString text; // a notification's words
    int selectionStart = -1;
    int selectionEnd = -1;
};

std::vector<Heard>& Log()
{
    static std::vector<Heard> log;
    return log;
}

void Record(QAccessibleEvent* event)
{
    Heard heard{event->type(), event->object(), {}};
    switch (event->type()) {
    case QAccessible::ObjectShow: {
        QAccessibleInterface* shown = event->accessibleInterface();
        if (!shown || shown->role() != QAccessible::Notification)
            return;
        heard.text = shown->text(QAccessible::Name);
        break;
    }
    case QAccessible::TextSelectionChanged: {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        heard.selectionStart = selection->selectionStart();
        heard.selectionEnd = selection->selectionEnd();
        break;
    }
    case QAccessible::Focus: break;
    default: return;
    }
    Log().push_back(heard);
}

struct Language {
    const char* name;
    QLocale locale;
    std::uint16_t userLanguage;
    const char* velocity;    // the velocity caption
    const char* headLoss;    // the head-loss caption
    const char* per100m;     // the reference length while the loss-coefficient panel is closed
    const char* inaccurate;  // the warning of a Reynolds number outside the trusted band
};

const Language German{"German", QLocale(QLocale::German, QLocale::Germany), 0x0407, "Geschwindigk.",
                      "Druckverlust", "pro 100 m", "Ergebnis wird ungenau !"};
const Language English{"English", QLocale(QLocale::English, QLocale::UnitedStates), 0x0409, "Velocity",
                       "Pressure Loss", "per 100 m", "Result inaccurate !"};

} // namespace

class SpokenTest : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    SpokenTest()
    {
        locale = GetParam().locale;
        userLanguage = GetParam().userLanguage;
    }

    void SetUp() override
    {
        WindowTest::SetUp();
        QAccessible::setActive(true); // Qt reports focus changes only to active assistive technology
        previous_ = QAccessible::installUpdateHandler(Record);
        Log().clear();
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous_);
        QAccessible::setActive(false);
        Log().clear();
        WindowTest::TearDown();
    }

    // The notifications said since the log was last cleared.
    static QStringList spoken()
    {
        QStringList said;
        for (const Heard& heard : Log())
            if (heard.type == QAccessible::ObjectShow)
                said << heard.text;
        return said;
    }

    // The results as the window shows them now, in the words of the language in force.
    QString shownResults(const QString& warning = {}) const
    {
        const Language& l = GetParam();
        QString said = QString::fromUtf8(l.velocity) + u' ' + velocityReadout->text().simplified() +
                       QStringLiteral(" m/s, ") + QString::fromUtf8(l.headLoss) + u' ' +
                       headLossReadout->text().simplified() + QStringLiteral(" m ") +
                       QString::fromUtf8(l.per100m);
        return warning.isEmpty() ? said : said + u' ' + warning;
    }

    // Whether each notification came after every focus event before it was said: the focus speech first.
    static bool saidAfterTheFocus()
    {
        bool announced = false;
        for (const Heard& heard : Log()) {
            if (heard.type == QAccessible::ObjectShow)
                announced = true;
            else if (heard.type == QAccessible::Focus && announced)
                return false;
        }
        return true;
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Each change of the results by the keyboard or the mouse is said once, as the window then shows it, and
// the focus stays on (or comes back to) the input the user was in.
TEST_P(SpokenTest, EveryChangeOfTheResultsIsSaidOnceAfterTheFocusSpeech)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        QWidget* focus;
    };
    const Step steps[] = {
        {"diameter 40, Enter", [&] { typeInto(diameterEdit, QStringLiteral("40")), pressEnter(); }, flowEdit},
        {"flow 2, Tab", [&] { typeInto(flowEdit, QStringLiteral("2")), pressTab(); }, roughnessSpin},
        {"roughness up, Shift+Tab", [&] { press("Up"), press("Shift+Tab"); }, flowEdit},
        {"unit toggle F7", [&] { press("F7"); }, flowEdit},
        {"bar opened with F2", [&] { press("F2"); }, flowEdit},
        {"a half with Alt+3", [&] { press("Alt+3"); }, flowEdit},
        {"bar closed with F2", [&] { press("F2"); }, flowEdit},
        {"a drag",
         [&] {
             pressStrip(200);
             for (int x : {220, 240, 260})
                 moveOnStrip(x);
             releaseStrip();
         },
         flowEdit},
        {"load-unit hand-over from the diameter box",
         [&] {
             clickInto(diameterEdit);
             Log().clear();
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
        Log().clear();
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(focused(), step.focus);
        EXPECT_EQ(spoken(), QStringList{shownResults()});
        EXPECT_TRUE(saidAfterTheFocus());
    }
    EXPECT_TRUE(messages.empty());
}

// The red or fuchsia ground of the head loss is heard as the warning it stands for: in the readout's name
// and after the results that are said.
TEST_P(SpokenTest, TheWarningIsSaidWithTheResultsAndNamesTheHeadLoss)
{
    const QString warning = QString::fromUtf8(GetParam().inaccurate);
    press("F8");
    typeInto(viscosityEdit, QStringLiteral("10")); // Re 5 000: inaccurate, a fuchsia head loss
    Log().clear();
    pressEnter();
    QApplication::processEvents();
    ASSERT_EQ(platform::Color(headLossReadout), platform::colours::Fuchsia);
    EXPECT_EQ(spoken(), QStringList{shownResults(warning)});
    const QString name = QAccessible::queryAccessibleInterface(headLossReadout)->text(QAccessible::Name);
    EXPECT_TRUE(name.endsWith(warning)) << name.toStdString();

    press("F8");
    typeInto(viscosityEdit, QStringLiteral("1")); // trusted again: no warning heard
    Log().clear();
    pressEnter();
    QApplication::processEvents();
    EXPECT_EQ(spoken(), QStringList{shownResults()});
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(headLossReadout)->text(QAccessible::Name).contains(warning));
}

// A rejected exit says no results: its message box speaks, and the focus stays in the box at fault.
TEST_P(SpokenTest, ARejectedExitSaysNoResults)
{
    typeInto(diameterEdit, QStringLiteral("3"));
    Log().clear();
    pressEnter();
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), diameterEdit);
    EXPECT_EQ(spoken(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(InTwoLanguages, SpokenTest, ::testing::Values(German, English),
                         [](const ::testing::TestParamInfo<Language>& info) { return info.param.name; });

// A key or button that leaves an input runs its exit and then gives the focus back to a control the user
// sees: the box left, entered again (its yellow mark) with its whole text selected and no second exit; the
// flow box when the box left has gone. A rejected exit keeps the focus in the box at fault.
TEST_F(WindowTest, TheFocusComesBackToTheInputLeftByAKeyOrTheRule)
{
    struct Case {
        const char* what;
        QWidget* from;
        std::function<void()> act;
        QWidget* focus;
    };
    const Case cases[] = {
        {"F7 from the diameter box", diameterEdit, [&] { press("F7"); }, diameterEdit},
        {"F7 back from the flow box", flowEdit, [&] { press("F7"); }, flowEdit},
        {"F2 from the flow box", flowEdit, [&] { press("F2"); }, flowEdit},
        {"a drag from the viscosity box", viscosityEdit,
         [&] { pressStrip(150), moveOnStrip(180), releaseStrip(); }, viscosityEdit},
        {"a drag from the spin button", roughnessSpin, [&] { pressStrip(150), releaseStrip(); }, roughnessSpin},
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
        EXPECT_EQ(platform::Color(c.focus == roughnessSpin ? static_cast<QWidget*>(roughnessReadout) : c.focus),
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
