// The main window's texts in the language in force and what the keyboard and a screen reader make of its
// controls: the key of every command, the accessible names and descriptions of every input, readout and
// button (the flow box is heard as "Förderstrom, 7,07, m³/h", the velocity readout as
// "Geschwindigk. 1,00 m/s"), written when the window is made and again at every language change.
#include "app/main_window.h"

#include "app/loss_coefficient_panel.h"
#include "app/partial_flow_bar.h"
#include "app/partial_flows.h"
#include "i18n/i18n.h"
#include "platform/accessible.h"
#include "platform/glyph_button.h"
#include "platform/key_hint.h"
#include "platform/status_header.h"
#include "platform/toggle_button.h"
#include "platform/up_down_buttons.h"
#include "scale/slide_rule_widget.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

QKeySequence Key(const char* key)
{
    return QKeySequence(QString::fromLatin1(key));
}

} // namespace

// Function keys in the order of the tool bar; F1 is the help, pressed anywhere in the window (the whole
// window carries help context 1). The same key closes what it opened. The partial-flow buttons take a digit:
// Alt for sixths (Alt+6 is the whole flow), Ctrl for fifths, Ctrl+Alt for quarters (a half is Alt+3). The
// viscosity box, which the tab order leaves out, takes F8.
QList<platform::KeyCommand> MainWindow::keyCommands() const
{
    QList<platform::KeyCommand> keys{
        {ui_.helpButton, Key("F1")},
        {ui_.openPartialFlowsButton, Key("F2")},
        {ui_.partialFlowBar->closeButton(), Key("F2")},
        {ui_.openZetaPanelButton, Key("F3")},
        {ui_.zetaPanel->closeButton(), Key("F3")},
        {ui_.orificeButton, Key("F4")},
        {ui_.loadUnitButton, Key("F5")},
        {ui_.languageButton, Key("F6")},
        {ui_.unitToggle, Key("F7")},
        {ui_.viscosityEdit, Key("F8")},
        {ui_.exitButton, Key("Alt+X")},
    };
    for (std::size_t row = 0; row < partial_flows::Table.size(); ++row)
        keys.append({ui_.partialFlowBar->button(row), Key(partial_flows::Table[row].key)});
    return keys;
}

// Once, when the window is made: the keys, and the descriptions that follow other controls.
void MainWindow::installKeys()
{
    platform::AssignKeys(keyCommands());
    // The flow box's unit is the toggle's caption; the spin button is heard with the roughness it sets.
    connect(ui_.unitToggle, &platform::ToggleButton::captionChanged, ui_.flowEdit,
            [this](const QString& unit) { ui_.flowEdit->setAccessibleDescription(unit); });
    for (auto signal : {&platform::UpDownButtons::upClicked, &platform::UpDownButtons::downClicked}) {
        connect(ui_.roughnessSpin, signal, ui_.roughnessSpin,
                [this] { platform::AnnounceNameChange(ui_.roughnessSpin); });
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        writeTexts();
    QMainWindow::changeEvent(event);
}

// The texts of the tagged controls, then what a screen reader hears, which reads them.
void MainWindow::writeTexts()
{
    i18n::WriteTaggedTexts(this);
    platform::NameButtonsByCaptionOrHint(this);

    // An input is named by its caption and described by its unit.
    LossCoefficientPanel* panel = ui_.zetaPanel;
    platform::NameInputs({
        {ui_.diameterEdit, ui_.diameterLabel, ui_.diameterUnit->text()},
        {ui_.flowEdit, ui_.flowLabel, ui_.unitToggle->text()},
        {ui_.viscosityEdit, ui_.viscosityLabel, ui_.viscosityUnit->text()},
        {ui_.zetaEdit, panel->zetaLabel(), {}},
        {ui_.lengthEdit, panel->lengthLabel(), panel->lengthUnit()->text()},
        {ui_.slideRule->thumbStrip(), ui_.velocityLabel, ui_.velocityUnit->text()},
    });

    // A readout is heard with its caption, what it shows and its units; a result's hint says how to copy the
    // calculation (heard as its description too).
    using Kind = platform::AccessibleKind;
    platform::Describe(ui_.velocityReadout, {Kind::Readout, ui_.velocityLabel, nullptr, {ui_.velocityUnit}});
    // "per 100 m" while it is shown.
    platform::Describe(
        ui_.headLossReadout,
        {Kind::Readout, ui_.headLossLabel, nullptr, {ui_.headLossUnit, ui_.referenceLengthLabel}});
    platform::Describe(ui_.roughnessReadout, {Kind::Readout, ui_.roughnessLabel});
    platform::Describe(ui_.roughnessSpin, {Kind::SpinButton, ui_.roughnessLabel, ui_.roughnessReadout});
    platform::Describe(ui_.unitToggle, {Kind::Button, ui_.flowLabel});
    platform::Describe(ui_.statusHeader, {Kind::Status});
    for (QLabel* result : {ui_.velocityReadout, ui_.headLossReadout})
        result->setToolTip(i18n::CopyCalculationHint());

    // A partial-flow button is heard as the bar's caption and its fraction ("Teilfüllung 1/2").
    for (std::size_t row = 0; row < partial_flows::Table.size(); ++row)
        ui_.partialFlowBar->button(row)->setAccessibleName(
            ui_.partialFlowBar->caption()->text() + QStringLiteral(" ") +
            QString::fromLatin1(partial_flows::Table[row].fractionText));
    // The two close buttons of the partial-flow bar and the loss-coefficient panel have no hint of their own:
    // they are named after the tool-bar button that opens their room.
    for (auto [close, open] : {std::pair{ui_.partialFlowBar->closeButton(), ui_.openPartialFlowsButton},
                               std::pair{panel->closeButton(), ui_.openZetaPanelButton}})
        close->setAccessibleName(open->toolTip());

    platform::DescribeByKeys(keyCommands());
}
