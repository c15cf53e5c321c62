// The main window as coordinator of the flow state: the state the rule shows, the readouts, the Reynolds
// warning, and what a drag on the rule, the partial-flow bar and the loss-coefficient panel do to the flow.
#include "app/main_window.h"

#include "app/loss_coefficient_panel.h"
#include "app/main_window_calc.h"
#include "app/partial_flow_bar.h"
#include "app/partial_flows.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/glyph_button.h"
#include "platform/line_frame.h"
#include "platform/status_header.h"
#include "platform/text_room.h"
#include "platform/toggle_button.h"
#include "scale/geometry.h"
#include "scale/slide_rule_widget.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The flow box's text: the first form of the flow that the box shows whole.
QString FlowBoxText(const QLineEdit* box, float flowM3h, hydraulics::FlowUnit unit)
{
    const QStringList texts = scale::FlowTexts(flowM3h, unit);
    const int room = platform::TextRoom(box);
    const numtext::TextWidth width = platform::TextWidthIn(box);
    for (const QString& text : texts)
        if (numtext::FitsRoom(text, room, numtext::Anchor::Right, width))
            return text;
    return texts.back();
}

} // namespace

// Draws the scales for the state in force, the hairline on its velocity; the readouts are the caller's.
void MainWindow::redrawScales()
{
    ui_.slideRule->setState(flowState_, flowUnit_);
}

int MainWindow::hairlineX() const
{
    return ui_.slideRule->hairlineX();
}

bool MainWindow::dragging() const
{
    return ui_.slideRule->dragging();
}

void MainWindow::showFlowState(const hydraulics::FlowState& state, hydraulics::FlowUnit unit)
{
    flowState_ = state;
    flowUnit_ = unit;
    redrawScales();
    writeReadouts();
}

void MainWindow::writeReadouts()
{
    // All readouts describe one state: a state without results (left behind by an input the formulas
    // could not follow) shows neither velocity nor head loss nor a warning, rather than the numbers of an
    // earlier state beside its flow.
    const hydraulics::HeadLossResult result = hydraulics::HeadLoss(flowState_, flowState_.velocity);
    const bool results = scale::HasResults(flowState_, result.headLoss);
    showReynoldsWarning(results ? std::optional(result.reynolds) : std::nullopt);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    // A number too wide for its readout is not shown at all; the flow box, whose text is read back, takes
    // a shorter form of the flow instead.
    QLabel* headLoss = ui_.headLossReadout;
    QLabel* velocity = ui_.velocityReadout;
    headLoss->setText(platform::ShownNumber(headLoss, scale::HeadLossText(results ? result.headLoss : none)));
    velocity->setText(
        platform::ShownNumber(velocity, scale::VelocityText(results ? flowState_.velocity : none)));
    ui_.flowEdit->setText(FlowBoxText(ui_.flowEdit, flowState_.flow, flowUnit_));
    writeRuleReading();
}

// What the rule reads to a screen reader: the velocity as its value, and the three readouts as shown, each
// with its caption and units, as its name ("Geschwindigk. 1,00 m/s, Förderstrom 7,07 m³/h, Druckverlust
// 3,2 m pro 100 m").
void MainWindow::writeRuleReading()
{
    const QString flow =
        (ui_.flowLabel->text() + u' ' + ui_.flowEdit->text() + u' ' + ui_.unitToggle->text()).simplified();
    ui_.slideRule->setReading({flowState_.velocity, platform::DescribedValue(ui_.velocityReadout),
                               QStringList{platform::DescribedName(ui_.velocityReadout), flow,
                                           platform::DescribedName(ui_.headLossReadout)}
                                   .join(QStringLiteral(", "))});
}

// The warning for the Reynolds number of a state with results; no warning for a state without.
void MainWindow::showReynoldsWarning(std::optional<double> reynolds)
{
    const int base = i18n::LanguageBase();
    switch (reynolds ? hydraulics::JudgeReynolds(*reynolds) : hydraulics::ReynoldsBand::Trusted) {
    case hydraulics::ReynoldsBand::Trusted:
        platform::SetColor(ui_.headLossReadout, Qt::white);
        ui_.statusHeader->setSectionText(0, QString());
        ui_.statusHeader->setSectionText(1, QString());
        break;
    case hydraulics::ReynoldsBand::Inaccurate:
        platform::SetColor(ui_.headLossReadout, platform::colours::Fuchsia);
        ui_.statusHeader->setSectionText(0, i18n::LoadText(base + TextId::InaccurateWarning));
        ui_.statusHeader->setSectionText(1, QString());
        break;
    case hydraulics::ReynoldsBand::Unusable:
        platform::SetColor(ui_.headLossReadout, platform::colours::Red);
        ui_.statusHeader->setSectionText(0, i18n::LoadText(base + TextId::UnusableWarning));
        ui_.statusHeader->setSectionText(1, scale::ReynoldsText(*reynolds));
        break;
    }
}

void MainWindow::startDrag()
{
    ui_.partialFlowBar->pressWhole();
    leftByDrag_ = leaveInputInProgress(); // its exit runs first; the focus comes back when the drag ends
}

void MainWindow::endDrag()
{
    returnFocus(leftByDrag_);
    leftByDrag_ = nullptr;
    announceResults();
}

// A velocity chosen on the rule becomes the flow, and the full flow, of the state in force.
void MainWindow::dragTo(float velocity, int x)
{
    // A rejected input may have left a state without flow or head loss: the rule then stays as it is.
    if (!hydraulics::IsComputable(flowState_))
        return;
    const double flow = hydraulics::FlowFromVelocity(flowState_, velocity);
    if (!(flow > 0 && flow <= std::numeric_limits<float>::max())) // no flow a 32-bit number can hold
        return;
    flowState_.velocity = velocity;
    flowState_.flow = static_cast<float>(flow);
    flowState_.fullFlow = flowState_.flow;
    ui_.slideRule->moveHairline(x);
    writeReadouts();
}

// A key on the rule is a drag to its column: it presses the whole flow's button as a drag's start does, but
// leaves the focus on the rule. A screen reader hears the new value from the rule, and then the whole
// reading as a notification: Qt tells it of a new name with no text it can speak.
void MainWindow::stepRule(float velocity, int x)
{
    ui_.partialFlowBar->pressWhole();
    dragTo(velocity, x);
    platform::Announce(this, ui_.slideRule->reading().name);
}

void MainWindow::openPartialFlows()
{
    flowState_.fullFlow = flowState_.flow;
    setWindowHeight(fullHeight_);
    ui_.openPartialFlowsButton->setEnabled(false);
    ui_.partialFlowBar->setClosable(true);
    returnFocus(leaveInputInProgress());
}

// A fraction chosen on the bar: the whole flow's 1/1 gives the full flow itself.
void MainWindow::takePartialFlow(int numerator, int denominator)
{
    const float flow = partial_flows::FractionOf(flowState_.fullFlow, numerator, denominator);
    // A fraction that the flow box would read back below the bound at the next exit is refused like a
    // flow typed too small, and the button of the flow in force stays down.
    if (flow != flowState_.flow && !inputs::FlowIsReadable(flow, flowUnit_)) {
        showInputTooSmall();
        ui_.partialFlowBar->setDownSilently(partial_flows::RowOfFlow(flowState_.fullFlow, flowState_.flow));
        return;
    }
    flowState_.flow = flow;
    if (updateFromFlow())
        writeReadouts();
    announceResults();
}

void MainWindow::closePartialFlows()
{
    ui_.partialFlowBar->pressWhole();
    const partial_flows::PartialFlow& whole = partial_flows::Table[partial_flows::Whole];
    takePartialFlow(whole.numerator, whole.denominator);
    setWindowHeight(height() - ui_.partialFlowBar->height());
    ui_.openPartialFlowsButton->setEnabled(true);
}

void MainWindow::openZetaPanel()
{
    ui_.zetaPanel->show();
    ui_.referenceLengthLabel->hide();
    ui_.openZetaPanelButton->setEnabled(false);
}

void MainWindow::closeZetaPanel()
{
    ui_.zetaPanel->resetValues();
    // A rejected exit has put the focus into the box at fault; it stays there for the user to mend it.
    QWidget* left = nullptr;
    if (leaveInput(ui_.lengthEdit))
        left = leaveInputInProgress();
    ui_.openZetaPanelButton->setEnabled(true);
    ui_.zetaPanel->hide();
    ui_.referenceLengthLabel->show();
    if (left)
        returnFocus(left); // the panel's boxes are gone: then the flow box
}

// Said after the event that changed the results, so that the focus speech (the box entered) comes first
// and does not cut it short; several changes in one event are said once, as they end. An exit at the
// start of a drag says nothing: the drag's results follow when it ends.
void MainWindow::announceResults()
{
    if (std::exchange(resultsPending_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            resultsPending_ = false;
            if (!dragging()) // a drag says its results when it ends
                platform::Announce(this, resultsText());
        },
        Qt::QueuedConnection);
}

// "Geschwindigk. 0,44 m/s, Druckverlust 1,0 m pro 100 m", then the warning of the status header.
QString MainWindow::resultsText() const
{
    QStringList parts{platform::DescribedName(ui_.velocityReadout),
                      platform::DescribedName(ui_.headLossReadout)};
    return parts.join(QStringLiteral(", "));
}
