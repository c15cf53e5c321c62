// Every input box of every window against texts a user could paste: the program stays up, shows no NaN
// or infinity anywhere, and keeps at most one hairline on the scales.
#include "tests/case_name.h"
#include "tests/gui/rule_probes.h"
#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "hydraulics/flow_model.h"
#include "platform/editable_grid.h"
#include "platform/glyph_button.h"
#include "platform/number_readout.h"
#include "platform/status_header.h"
#include "platform/toggle_button.h"
#include "scale/geometry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <ostream>

namespace {

const QString HostileTexts[] = {
    QStringLiteral("abc"),   QStringLiteral("1e999"),  QStringLiteral("-0"),    QStringLiteral(","),
    QString(400, u'9'),      QStringLiteral("1e39"),   QStringLiteral("-5"),    QStringLiteral("0"),
    QStringLiteral("NaN"),   QStringLiteral("inf"),    QStringLiteral("1,2,3"), QStringLiteral("  "),
    QStringLiteral("1e-45"), QStringLiteral("3,4e38"), QStringLiteral("١٢"),    QStringLiteral("0,0000001"),
};

bool LooksBroken(const QString& text)
{
    return text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("inf"), Qt::CaseInsensitive);
}

// Every text a user can read in a window: captions, boxes, readouts, header sections, grid cells.
QStringList VisibleTexts(QWidget* window)
{
    QStringList texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->text();
        else if (auto* header = qobject_cast<platform::StatusHeader*>(w))
            texts << header->sectionText(0) << header->sectionText(1);
        else if (auto* grid = qobject_cast<platform::EditableGrid*>(w)) {
            for (int c = 0; c < grid->columnCount(); ++c)
                texts << grid->heading(c);
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    texts << grid->cellText(r, c);
        }
    }
    return texts;
}

} // namespace

class HostileInputTest : public WindowTest {
protected:
    // `pasted` is the user's own text, which stays in its box as typed.
    void expectSound(const char* where, const QString& pasted = QString())
    {
        for (QWidget* window :
             std::initializer_list<QWidget*>{mainWindow, windows->orificeDialog(), windows->loadUnitDialog()})
            for (const QString& text : VisibleTexts(window))
                EXPECT_FALSE(text != pasted && LooksBroken(text))
                    << where << ": \"" << text.toStdString() << "\"";
        // The scale box's top row is white but for the hairline.
        int columns = 0;
        const probes::Picture canvas(slideRule->scalePicture());
        for (int x = 0; x < canvas.width(); ++x)
            columns += canvas.pixel(x, 0) != QColor(Qt::white);
        EXPECT_LE(columns, 2) << where; // the red line and the dark-grey one beside it
        EXPECT_TRUE(std::isfinite(mainWindow->flowState().velocity)) << where;
        EXPECT_TRUE(std::isfinite(mainWindow->flowState().flow)) << where;
    }

    // Pastes `text` into the box and leaves it with Tab.
    void pasteAndLeave(QWidget* window, QLineEdit* box, const QString& text)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        box->setFocus(Qt::MouseFocusReason);
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }

    void mendMainWindow()
    {
        diameterEdit->setText(QStringLiteral("50"));
        flowEdit->setText(QStringLiteral("7"));
        viscosityEdit->setText(QStringLiteral("1"));
        zetaEdit->setText(QStringLiteral("0"));
        lengthEdit->setText(QStringLiteral("100"));
        pasteAndLeave(mainWindow, diameterEdit, QStringLiteral("50"));
    }
};

TEST_F(HostileInputTest, MainWindowBoxes)
{
    clickButton(openZetaPanelButton); // EZeta and ELaen reachable
    for (QLineEdit* box : {diameterEdit, flowEdit, viscosityEdit, zetaEdit, lengthEdit}) {
        for (const QString& text : HostileTexts) {
            pasteAndLeave(mainWindow, box, text);
            expectSound(qPrintable(box->objectName() + QStringLiteral(" ") + text.left(12)), text);
            mendMainWindow();
        }
    }
}

namespace {

// A number pasted into a box, after the diameter pasted into its own.
struct UnfollowableNumber {
    const char* diameter;
    const char* box;
    const char* text;
};

void PrintTo(const UnfollowableNumber& c, std::ostream* out)
{
    *out << c.box << " " << c.text << " at " << c.diameter << " mm";
}

const UnfollowableNumber UnfollowableNumbers[] = {
    {"5", "EQ", "3e38"},     {"5", "EQ", "1e38"},  {"50", "EQ", "3e38"},  {"5", "EQ", "3,4e38"},
    {"50", "EQ", "1e30"},    {"50", "ED", "3e38"}, {"50", "Eny", "3e38"}, {"50", "EZeta", "3e38"},
    {"50", "ELaen", "3e38"}, {"5", "EQ", "1e-30"}, {"50", "ED", "1e-30"},
};

} // namespace

// A pasted number that the formulas cannot follow leaves one state: its box either refuses it with a
// message and holds the focus, or the readouts show the results of the flow in force, or "---", never
// the figures of the flow before beside it.
class UnfollowableNumberTest : public HostileInputTest,
                               public ::testing::WithParamInterface<UnfollowableNumber> {};

TEST_P(UnfollowableNumberTest, ANumberTheFormulasCannotFollowLeavesNoStaleResult)
{
    const UnfollowableNumber& c = GetParam();
    clickButton(openZetaPanelButton);
    pasteAndLeave(mainWindow, diameterEdit, QString::fromLatin1(c.diameter));
    ASSERT_TRUE(messages.empty());
    auto* box = find<QLineEdit>(mainWindow, c.box);
    pasteAndLeave(mainWindow, box, QString::fromLatin1(c.text));
    expectSound(c.text, QString::fromLatin1(c.text));
    if (!messages.empty()) {
        auto* held = qobject_cast<QLineEdit*>(focused());
        ASSERT_TRUE(held);
        EXPECT_EQ(held->selectedText(), held->text());
        return;
    }
    const hydraulics::FlowState& state = mainWindow->flowState();
    const QString velocity = velocityReadout->text();
    const QString headLoss = headLossReadout->text();
    if (velocity != QStringLiteral("---")) {
        EXPECT_EQ(velocity,
                  scale::VelocityText(static_cast<float>(hydraulics::VelocityFromFlow(state, state.flow))));
    } else {
        EXPECT_EQ(headLoss, QStringLiteral("---"));
    }
    if (headLoss != QStringLiteral("---")) {
        EXPECT_EQ(headLoss, scale::HeadLossText(hydraulics::HeadLoss(state, state.velocity).headLoss));
    }
}

INSTANTIATE_TEST_SUITE_P(Pasted, UnfollowableNumberTest, ::testing::ValuesIn(UnfollowableNumbers),
                         PrintedCaseName());

TEST_F(HostileInputTest, OrificeDialogBoxes)
{
    OrificeDialog* dialog = windows->orificeDialog();
    QLineEdit* flow = find<QLineEdit>(dialog, "EFStrom");
    QLineEdit* diameter = find<QLineEdit>(dialog, "EDurchm");
    QLineEdit* headLoss = find<QLineEdit>(dialog, "EDH");
    ASSERT_TRUE(flow && diameter && headLoss);
    dialog->show();
    for (QLineEdit* box : {flow, diameter, headLoss}) {
        for (const QString& text : HostileTexts) {
            flow->setText(QStringLiteral("10"));
            diameter->setText(QStringLiteral("50"));
            headLoss->setText(QStringLiteral("1"));
            pasteAndLeave(dialog, box, text);
            expectSound(qPrintable(box->objectName() + QStringLiteral(" ") + text.left(12)), text);
        }
    }
    dialog->hide();
}

TEST_F(HostileInputTest, LoadUnitDialogBoxes)
{
    LoadUnitDialog* dialog = windows->loadUnitDialog();
    QLineEdit* dwellings = find<QLineEdit>(dialog, "Einheiten");
    auto* grid = find<platform::EditableGrid>(dialog, "StringGrid1");
    ASSERT_TRUE(dwellings && grid);
    dialog->show();
    for (const QString& text : HostileTexts) {
        pasteAndLeave(dialog, dwellings, text);
        expectSound(qPrintable(QStringLiteral("Einheiten ") + text.left(12)), text);
        dwellings->setText(QStringLiteral("1"));
    }
    for (const QString& text : HostileTexts) {
        grid->setCurrentCell(2, 0); // the count of the NW20 tap, 16 load units each
        QApplication::setActiveWindow(dialog);
        grid->setFocus();
        if (QLineEdit* editor = grid->cellEditor()) {
            editor->selectAll();
            editor->insert(text); // a paste into the count cell
        }
        expectSound(qPrintable(QStringLiteral("count ") + text.left(12)), text);
    }
    dialog->hide();
}

TEST_F(HostileInputTest, ZeroDiameterFollowedByEveryButtonDragAndToggle)
{
    pasteAndLeave(mainWindow, diameterEdit, QStringLiteral("0"));
    ASSERT_EQ(mainWindow->flowState().diameter, 0.0f);
    // Any dialog a button opens is closed again at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(10);
    for (platform::GlyphButton* b :
         {openPartialFlowsButton, openZetaPanelButton, orificeButton, loadUnitButton, helpButton,
          partialFlowButton("L"), partialFlowButton("G"), partialFlowButton("B"), partialFlowButton("A"),
          closePartialFlowsButton, closeZetaPanelButton}) {
        clickButton(b);
        expectSound(qPrintable(b->objectName()));
    }
    clickInto(unitToggle);
    expectSound("Btn1");
    QTest::mousePress(thumbStrip, Qt::LeftButton, {}, QPoint(50, 8));
    for (int x : {-400, 0, 10, 260, 510, 600, 5000})
        QTest::mouseMove(thumbStrip, QPoint(x, 8));
    QTest::mouseRelease(thumbStrip, Qt::LeftButton, {}, QPoint(5000, 8));
    expectSound("drag");
    clickInto(unitToggle);
    redrawRule();
    expectSound("redraw");
}
