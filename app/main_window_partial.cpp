// The partial-flow bar: twelve buttons that set the flow to fixed fractions of the 100 % flow.
#include "app/main_window.h"

#include "app/main_window_calc.h"
#include "app/partial_flows.h"
#include "platform/bevel.h"
#include "platform/message_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

#include <algorithm>

namespace {

float FractionOf(float full, const partial_flows::PartialFlow& part)
{
    return static_cast<float>(double(full) * part.numerator / part.denominator);
}

} // namespace

// The button whose fraction of `full` gives `flow`, the first in the table (the whole flow's first).
platform::SpeedButton* MainWindow::buttonForFlow(float full, float flow) const
{
    for (std::size_t i = 0; i < partial_flows::Table.size(); ++i) {
        if (FractionOf(full, partial_flows::Table[i]) == flow)
            return ui_.partialFlowButtons[i];
    }
    return ui_.partialFlowButtons[partial_flows::Whole];
}

void MainWindow::openPartialFlows()
{
    flowState_.FullFlow = flowState_.Flow;
    setWindowHeight(fullHeight_);
    ui_.openPartialFlowsButton->setEnabled(false);
    ui_.closePartialFlowsButton->setEnabled(true);
    ui_.toolBar->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onPartialFlowClicked(platform::SpeedButton* button)
{
    const auto row = std::find(ui_.partialFlowButtons.begin(), ui_.partialFlowButtons.end(), button);
    if (row == ui_.partialFlowButtons.end())
        return;
    // The whole flow's row is 1/1: the full flow itself.
    const auto index = static_cast<std::size_t>(row - ui_.partialFlowButtons.begin());
    const float flow = FractionOf(flowState_.FullFlow, partial_flows::Table[index]);
    // A fraction that the flow box would read back below the bound at the next exit is refused like a
    // flow typed too small, and the button of the flow in force stays down.
    if (flow != flowState_.Flow && !inputs::FlowIsReadable(flow, unitsM3h_)) {
        platform::ShowMessage(QStringLiteral("Eingabewert ist zu klein !"), QStringLiteral("Eingabefehler"),
                              platform::MessageIcon::Error);
        buttonForFlow(flowState_.FullFlow, flowState_.Flow)->setDownSilently();
        return;
    }
    flowState_.Flow = flow;
    if (updateFromFlow())
        writeReadouts();
}

void MainWindow::closePartialFlows()
{
    platform::SpeedButton* whole = ui_.partialFlowButtons[partial_flows::Whole];
    whole->setDownSilently();
    onPartialFlowClicked(whole);
    setWindowHeight(height() - ui_.partialFlowBevel->height());
    ui_.openPartialFlowsButton->setEnabled(true);
}
