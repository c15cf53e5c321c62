/*
 * Tests choosing the language and carrying it to every window. An injected user-language id drives
 * the automatic choice, and `i18n::ApplyLanguage` forces a numbered language, 0 being the
 * automatic one. The checks then read the shared `i18n::State()`, the tagged captions and hints,
 * the screen-reader names of dialogs made before and after a switch, Qt's own translated texts,
 * and how help documents are found. Most tests run on the `WindowTest` fixture, whose main window,
 * controls, dialog factory and captured `messages` the checks read.
 */
#include "tests/gui/window_fixture.h"

#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/load_unit_dialog_calc.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "platform/accessible.h"
#include "platform/editable_grid.h"
#include "platform/glyph_button.h"
#include "platform/help_viewer.h"
#include "platform/tag.h"
#include "platform/toggle_button.h"
#include "platform/user_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

// Each locale must give its own id, so the three German regions stay apart even though the
// automatic choice below puts them all on one language.
TEST(UserLanguage, LanguageIdFromLocale)
{
    EXPECT_EQ(platform::LanguageIdFromLocale(QLocale(QLocale::German, QLocale::Germany)), 0x0407);
    EXPECT_EQ(platform::LanguageIdFromLocale(QLocale(QLocale::German, QLocale::Switzerland)), 0x0807);
    EXPECT_EQ(platform::LanguageIdFromLocale(QLocale(QLocale::German, QLocale::Austria)), 0x0C07);
    EXPECT_EQ(platform::LanguageIdFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)), 0x0409);
    EXPECT_EQ(platform::LanguageIdFromLocale(QLocale(QLocale::Russian, QLocale::Russia)), 0x0419);
    EXPECT_EQ(platform::LanguageIdFromLocale(QLocale(QLocale::French, QLocale::France)), 0x040C);
    EXPECT_EQ(platform::LanguageIdFromLocale(QLocale(QLocale::Ukrainian, QLocale::Ukraine)), 0x0422);
}

class LanguageTest : public WindowTest {
protected:
    // Replaces the source of the user's language id with one that always answers `id`, so the
    // automatic choice below does not depend on the machine's locale.
    void chooseAutomatically(std::uint16_t id)
    {
        platform::SetUserLanguageIdSource([id] { return id; });
        i18n::SelectAutomaticLanguage();
    }
};

TEST_F(LanguageTest, AutomaticChoiceFollowsThePrimaryLanguage)
{
    struct Case {
        std::uint16_t id;
        int base;
        int charset;
        const char* help;
        const char* title;
    };
    // French and Ukrainian have no texts of their own and fall back to the German row. Only the
    // Russian row has a nonzero charset (204) and its own title.
    const Case cases[] = {
        {0x0407, 11000, 0, "brisvane-German.hlp", "Brisvane 1.3"},
        {0x0807, 11000, 0, "brisvane-German.hlp", "Brisvane 1.3"},
        {0x0C07, 11000, 0, "brisvane-German.hlp", "Brisvane 1.3"},
        {0x0409, 12000, 0, "brisvane-English.hlp", "Brisvane 1.3"},
        {0x0419, 13000, 204, "brisvane-Russian.hlp", "Brisvane 1.21"},
        {0x040C, 11000, 0, "brisvane-German.hlp", "Brisvane 1.3"},
        {0x0422, 11000, 0, "brisvane-German.hlp", "Brisvane 1.3"},
    };
    for (const Case& c : cases) {
        chooseAutomatically(c.id);
        const i18n::LanguageState& s = i18n::State();
        EXPECT_EQ(s.languageBase, c.base) << std::hex << c.id;
        EXPECT_EQ(s.languageCharset, c.charset) << std::hex << c.id;
        EXPECT_EQ(s.helpFile, QString::fromLatin1(c.help));
        EXPECT_EQ(mainWindow->windowTitle(), QString::fromLatin1(c.title));
        // The hint, menu and icon fonts all keep one face name and only change their charset.
        for (const i18n::ScreenFont* f : {&s.hintFont, &s.menuFont, &s.iconFont}) {
            EXPECT_EQ(f->faceName, QStringLiteral("MS Shell Dlg"));
            EXPECT_EQ(f->charset, c.charset);
        }
        // The charset must reach the windows and controls already shown, not only the state.
        EXPECT_EQ(i18n::FontCharset(mainWindow), c.charset);
        EXPECT_EQ(i18n::FontCharset(flowLabel), c.charset);
        EXPECT_EQ(i18n::FontCharset(unitToggle), c.charset);
    }
}

TEST_F(LanguageTest, ApplyLanguageZeroIsTheAutomaticChoice)
{
    // The automatic choice is set to the Russian id first, so going back through 0 can be told
    // apart from the explicit German choice (1) made before it.
    chooseAutomatically(0x0419);
    i18n::ApplyLanguage(1);
    i18n::ApplyLanguage(0);
    EXPECT_EQ(i18n::State().languageBase, 13000);
}

TEST_F(LanguageTest, TaggedControlsTakeCaptionAndHint)
{
    // The exit button shows no caption and gives its name only as a hint. The label is the other
    // way round.
    EXPECT_EQ(exitButton->text(), QString());
    EXPECT_EQ(exitButton->toolTip(), QStringLiteral("Beenden"));
    EXPECT_EQ(flowLabel->text(), QStringLiteral("Förderstrom"));
    EXPECT_EQ(flowLabel->toolTip(), QString());
    // This hint stays English in every language, as the English check below confirms.
    EXPECT_EQ(languageButton->toolTip(), QStringLiteral("Select Language"));
    i18n::ApplyLanguage(2);
    EXPECT_EQ(exitButton->toolTip(), QStringLiteral("Quit"));
    EXPECT_EQ(referenceLengthLabel->text(), QStringLiteral("per 100 m"));
    EXPECT_EQ(languageButton->toolTip(), QStringLiteral("Select Language"));
    EXPECT_EQ(diameterEdit->text(), QStringLiteral("50")); // edit boxes carry no tag
}

TEST_F(LanguageTest, UnitToggleKeepsItsTextAcrossLanguages)
{
    // The first click switches the toggle to litres per second, so the Russian text checked next
    // must be the one for that unit, and the second click must give the Russian text for the other
    // unit.
    clickInto(unitToggle);
    i18n::ApplyLanguage(3);
    EXPECT_EQ(unitToggle->text(), QStringLiteral("л/с"));
    clickInto(unitToggle);
    EXPECT_EQ(unitToggle->text(), QStringLiteral("м3/ч"));
}

TEST_F(LanguageTest, LanguageDialogListsAutomaticAndTheLanguages)
{
    QComboBox* list = find<QComboBox>(windows->languageDialog(), "ComboBox1");
    ASSERT_NE(list, nullptr);
    // Index 0 is the automatic choice, and indices 1 to 3 follow the numbering that
    // `ApplyLanguage` uses, with Russian at 3.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Automatic"));
    EXPECT_EQ(list->itemText(3), QStringLiteral("Russian"));
    EXPECT_EQ(list->currentIndex(), 0);

    // Pick Russian and press OK inside the modal dialog.
    QTimer::singleShot(0, [this, list] {
        list->setCurrentIndex(3);
        QTest::mouseClick(find<QWidget>(windows->languageDialog(), "SpeedButton1"), Qt::LeftButton);
    });
    clickButton(languageButton);
    EXPECT_FALSE(windows->languageDialog()->isVisible());
    EXPECT_EQ(i18n::State().languageBase, 13000);
    EXPECT_EQ(flowLabel->text(), QStringLiteral("Расход"));
    // The dialog's own title stays English after the switch to Russian.
    EXPECT_EQ(windows->languageDialog()->windowTitle(), QStringLiteral("Language Selection"));

    // Closing by the close box applies nothing, and the list keeps the last selection.
    QTimer::singleShot(0, [this, list] {
        EXPECT_EQ(list->currentIndex(), 3);
        list->setCurrentIndex(2);
        windows->languageDialog()->close();
    });
    clickButton(languageButton);
    EXPECT_EQ(i18n::State().languageBase, 13000);
    EXPECT_EQ(list->currentIndex(), 2);
}

// Every tagged label of `window` shows its text in the language whose texts start at `base`, and the
// load-unit grid's first heading and first fixture too.
void ExpectTextsOfLanguage(QWidget* window, int base)
{
    int labels = 0;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Labels that belong to a nested window, and labels with tag 0, are skipped. Each
        // remaining label must show the text at base plus its tag, so a label tagged 5 under
        // Russian shows text 13005.
        if (label->window() != window || platform::Tag(label) == 0)
            continue;
        ++labels;
        EXPECT_EQ(label->text(), i18n::LoadText(base + platform::Tag(label)))
            << window->objectName().toStdString() << '.' << label->objectName().toStdString() << ' ' << base;
    }
    // Requires at least one tagged label, so a window whose texts were never tagged cannot pass
    // with nothing checked.
    EXPECT_GT(labels, 0) << window->objectName().toStdString();
    // Only the load-unit dialog has this grid. For other windows the lookup gives null and the
    // grid checks are skipped.
    if (auto* grid = window->findChild<platform::EditableGrid*>(QStringLiteral("StringGrid1"))) {
        EXPECT_EQ(grid->heading(0), i18n::LoadText(base + loadunits::HeadingOffset));
        EXPECT_EQ(grid->cellText(0, 1), i18n::LoadText(base + loadunits::Fixtures()[0].nameOffset));
    }
}

// The dialogs are made at their first use: each takes the language in force then, keys and screen-reader
// names included, and follows every later language change as the main window does.
TEST_F(LanguageTest, ADialogMadeLaterTakesTheLanguageInForceAndFollowsLaterChanges)
{
    // Russian is applied before either dialog is first asked for, so both are built while Russian
    // is in force.
    i18n::ApplyLanguage(3);
    OrificeDialog* orifice = windows->orificeDialog();
    LoadUnitDialog* loadUnits = windows->loadUnitDialog();
    for (QWidget* dialog : {static_cast<QWidget*>(orifice), static_cast<QWidget*>(loadUnits)})
        ExpectTextsOfLanguage(dialog, 13000);
    auto* flowBox = find<QLineEdit>(orifice, "EFStrom");
    // The box's screen-reader name is its label's text, and the check after the switch shows it
    // follows that text.
    EXPECT_EQ(flowBox->accessibleName(), find<QLabel>(orifice, "LbFStrom")->text());
    EXPECT_EQ(find<QAbstractButton>(orifice, "SpeedButton1")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(find<QAbstractButton>(loadUnits, "BtnClose")->shortcut(), QKeySequence(Qt::Key_F5));

    i18n::ApplyLanguage(2);
    // Asking again after the switch must give back the same object, not a new dialog built in the
    // new language.
    EXPECT_EQ(windows->orificeDialog(), orifice) << "the dialog is made once and kept";
    for (QWidget* dialog : {static_cast<QWidget*>(orifice), static_cast<QWidget*>(loadUnits)})
        ExpectTextsOfLanguage(dialog, 12000);
    EXPECT_EQ(flowBox->accessibleName(), find<QLabel>(orifice, "LbFStrom")->text());
}

// What a screen reader hears of a dialog follows every switch, whether the dialog was made before it (the
// orifice dialog, in German) or after it (the load-unit dialog, in Russian). The orifice dialog's millimetres
// are the unit the main window shows beside its diameter.
TEST_F(LanguageTest, DialogsAreHeardInTheLanguageInForce)
{
    struct Case {
        int language;
        const char* diameterName;
        const char* millimetres;
        const char* zetaName;
        const char* closeName;
        const char* demandName;
        const char* presetName;
        const char* copyHint;
    };
    const Case cases[] = {
        {3, "Диаметр трубы", "мм", "Коэф-т Z 0", "Закрыть", "Водоразбор 0 л/с", "Нагрузка / помещение",
         "Копировать расчет (Ctrl+Shift+C)"},
        {2, "Pipe Diameter", "mm", "Zeta-Value 0", "Back", "Consumption 0 l/s", "Load Value per Dwelling",
         "Copy calculation (Ctrl+Shift+C)"},
        {1, "Rohrdurchmesser", "mm", "Zeta-Wert 0", "Zurück", "Wasserbedarf 0 l/s",
         "Belastungswerte / Wohneinheit", "Berechnung kopieren (Strg+Umschalt+C)"},
    };
    // The orifice dialog is made here while German is in force. The load-unit dialog is first made
    // inside the loop, after the switch to Russian.
    OrificeDialog* orifice = windows->orificeDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        i18n::ApplyLanguage(c.language);
        LoadUnitDialog* loadUnits = windows->loadUnitDialog();

        auto* diameter = find<QLineEdit>(orifice, "EDurchm");
        EXPECT_EQ(diameter->accessibleName(), QString::fromUtf8(c.diameterName));
        EXPECT_EQ(diameter->accessibleDescription(), QString::fromUtf8(c.millimetres));
        // The dialog's millimetre text must equal the main window's unit label in every language.
        EXPECT_EQ(diameter->accessibleDescription(), find<QLabel>(mainWindow, "Label8")->text());
        EXPECT_EQ(platform::DescribedName(find<QWidget>(orifice, "STzeta")), QString::fromUtf8(c.zetaName));
        EXPECT_EQ(find<QWidget>(orifice, "SpeedButton1")->accessibleName(), QString::fromUtf8(c.closeName));
        EXPECT_EQ(find<QWidget>(orifice, "STD")->toolTip(), QString::fromUtf8(c.copyHint));

        auto* demand = find<QWidget>(loadUnits, "L_S");
        EXPECT_EQ(platform::DescribedName(demand), QString::fromUtf8(c.demandName));
        EXPECT_EQ(demand->toolTip(), QString::fromUtf8(c.copyHint));
        EXPECT_EQ(find<QComboBox>(loadUnits, "ComboBox1")->accessibleName(), QString::fromUtf8(c.presetName));
        EXPECT_EQ(find<QWidget>(loadUnits, "BtnClose")->accessibleName(), QString::fromUtf8(c.closeName));
    }
}

// Counts the language changes a window hears while it lives.
struct LanguageChangesHeard : QObject {
    // The filter is installed on construction and removed on destruction, so the watched window
    // must outlive this object.
    explicit LanguageChangesHeard(QObject* window) : window(window) { window->installEventFilter(this); }
    ~LanguageChangesHeard() override { window->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counts only language-change events sent to the window itself, not those of its children.
        // Returning false lets every event go on as usual.
        count += watched == window && event->type() == QEvent::LanguageChange;
        return false;
    }
    QObject* window;
    int count = 0;
};

// Qt's own texts follow the language in force too: the context menu of an edit box and the key names in
// the hints, each switch taking back the one before.
TEST_F(LanguageTest, QtsOwnTextsFollowTheLanguage)
{
    struct Case {
        int language;
        const char* selectAll; // the last entry of an edit box's context menu
        const char* copyHint;
    };
    // The last row goes back to German after Russian and English, showing that each switch
    // replaces the translation before it rather than adding to it.
    const Case cases[] = {
        {1, "Alles auswählen", "Berechnung kopieren (Strg+Umschalt+C)"},
        {3, "Выделить всё", "Копировать расчет (Ctrl+Shift+C)"},
        {2, "Select All", "Copy calculation (Ctrl+Shift+C)"},
        {1, "Alles auswählen", "Berechnung kopieren (Strg+Umschalt+C)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A new counter for each row, so each switch is counted on its own.
        LanguageChangesHeard heard(mainWindow);
        i18n::ApplyLanguage(c.language);
        // Lets the queued language-change events arrive before the count is read.
        QApplication::processEvents();
        EXPECT_EQ(heard.count, 1)
            << "the window hears a new language once, though Qt's translation changed too";
        // The standard context menu is handed to the caller, so the `unique_ptr` deletes it at the
        // end of each row.
        const std::unique_ptr<QMenu> menu(flowEdit->createStandardContextMenu());
        ASSERT_FALSE(menu->actions().isEmpty());
        // Ampersands are removed and the tab-separated shortcut text is dropped, leaving only the
        // visible words of the entry.
        EXPECT_EQ(menu->actions().last()->text().remove(u'&').section(u'\t', 0, 0),
                  QString::fromUtf8(c.selectAll));
        EXPECT_EQ(velocityReadout->toolTip(), QString::fromUtf8(c.copyHint));
    }
}

TEST_F(LanguageTest, HelpOpensTheLanguagesDocumentAndClosesWithTheWindow)
{
    clickButton(helpButton);
    // Where the document for the current language cannot be found, the click must give exactly one
    // message and the rest of the test is skipped.
    if (platform::FindHelpDocument(i18n::State().helpFile).isEmpty()) {
        ASSERT_EQ(messages.size(), 1u); // a missing document is a message, never a crash
        return;
    }
    EXPECT_TRUE(platform::HelpIsShown());
    // Closing the main window must also close the help it opened.
    mainWindow->close();
    EXPECT_FALSE(platform::HelpIsShown());
}

TEST_F(LanguageTest, MissingHelpDocumentGivesAMessage)
{
    platform::ShowHelpContents(QStringLiteral("brisvane-Klingon.hlp"));
    ASSERT_EQ(messages.size(), 1u);
    // It names the document and every folder that was looked in.
    const QString& text = messages[0].text;
    // The message names the `.html` document that was searched for, not the `.hlp` name that was
    // asked for.
    EXPECT_TRUE(text.contains(QStringLiteral("\"brisvane-Klingon.html\""))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(".hlp"))) << text.toStdString();
    for (const QString& folder : platform::HelpFolders())
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir::cleanPath(folder)))) << text.toStdString();
    // A name that climbs out of the help folders finds nothing.
    EXPECT_TRUE(platform::FindHelpDocument(QStringLiteral("../../etc/passwd")).isEmpty());
}

TEST_F(LanguageTest, F1InTheMainWindowShowsHelp)
{
    QTest::keyClick(diameterEdit, Qt::Key_F1);
    // Either outcome counts, since whether the document exists depends on the machine. `QuitHelp`
    // then closes any help that was opened.
    EXPECT_TRUE(platform::HelpIsShown() || !messages.empty());
    platform::QuitHelp();
}
