// The six inputs of the main window: key filter, focus marks, the exit that reads, validates and
// applies all of them, the roughness spin button and the flow-unit toggle.
#include "app/main_window.h"

#include "app/main_window_calc.h"
#include "app/partial_flow_bar.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "platform/colours.h"
#include "platform/focus_tracker.h"
#include "platform/key_filter.h"
#include "platform/line_frame.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/tag.h"
#include "platform/toggle_button.h"
#include "platform/up_down_buttons.h"
#include "scale/slide_rule_widget.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>

namespace {

// The flow as stored: a flow beyond the range of a 32-bit float is no number the program can hold.
float StoredFlow(double flow, const QString& typed)
{
    if (!(std::fabs(flow) <= std::numeric_limits<float>::max()))
        throw numtext::ConversionError(typed);
    return static_cast<float>(flow);
}

} // namespace

// The control that shows an input's focus mark: the roughness readout for the spin button, a box itself.
QWidget* MainWindow::markOf(QWidget* input) const
{
    return input == ui_.roughnessSpin ? static_cast<QWidget*>(ui_.roughnessReadout) : input;
}

// The box holding the first value at fault, or null when all values are acceptable.
QLineEdit* MainWindow::boxAtFault() const
{
    switch (inputs::FirstFault(flowState_, flowUnit_)) {
    case inputs::InputFault::Diameter: return ui_.diameterEdit;
    case inputs::InputFault::Flow: return ui_.flowEdit;
    case inputs::InputFault::Viscosity: return ui_.viscosityEdit;
    case inputs::InputFault::None: break;
    }
    return nullptr;
}

void MainWindow::showInputTooSmall()
{
    platform::ShowMessage(QStringLiteral("Eingabewert ist zu klein !"), QStringLiteral("Eingabefehler"),
                          platform::MessageIcon::Error);
}

// A rejected exit, after its message: the focus to the box that holds the value at fault, with its text
// selected, so that the user can mend it; the control left keeps its mark only if it is that box.
void MainWindow::focusBoxAtFault(QWidget* sender, QLineEdit* fault)
{
    platform::FocusTracker* tracker = platform::FocusTracker::of(this);
    if (!tracker) {
        fault->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* left : {sender, focusWidget()}) {
        if (left != fault && tracker->isTracked(left))
            platform::SetColor(markOf(left), Qt::white);
    }
    tracker->moveFocus(fault);
}

QChar MainWindow::filterInputKey(QWidget* sender, QChar key)
{
    if (key == QChar(13)) {
        QWidget* next = sender == ui_.diameterEdit ? static_cast<QWidget*>(ui_.flowEdit) : ui_.diameterEdit;
        next->setFocus(Qt::OtherFocusReason);
        return QChar();
    }
    return platform::DecimalNumberKey(key);
}

void MainWindow::enterInput(QWidget* sender)
{
    platform::SetColor(markOf(sender), platform::colours::Yellow);
}

bool MainWindow::leaveInput(QWidget* sender)
{
    if (auto* edit = qobject_cast<QLineEdit*>(sender); edit && edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));

    // Each value is stored as it is read: a text that is not a number ends the handler at its box, with
    // the values read before it already in the state and the focus in that box, its text selected.
    QLineEdit* reading = nullptr;
    const auto read = [&reading](QLineEdit* box) {
        reading = box;
        return numtext::StrToFloat32(box->text());
    };
    try {
        flowState_.zetaSum = read(ui_.zetaEdit);
        flowState_.pipeLength = read(ui_.lengthEdit);
        flowState_.diameter = read(ui_.diameterEdit);
        reading = ui_.flowEdit;
        const QString flowText = ui_.flowEdit->text();
        const double typedFlow = numtext::StrToFloat(flowText);
        flowState_.flow = StoredFlow(typedFlow * hydraulics::CubicMetresPerHourPer(flowUnit_), flowText);
        flowState_.viscosity = read(ui_.viscosityEdit);
    } catch (const numtext::ConversionError& error) {
        platform::ShowErrorMessage(error.message());
        focusBoxAtFault(sender, reading);
        return false;
    }

    if (QLineEdit* fault = boxAtFault()) {
        showInputTooSmall();
        focusBoxAtFault(sender, fault);
        return false;
    }
    updateFromFlow();
    platform::SetColor(markOf(sender), Qt::white);
    if (sender != ui_.flowEdit)
        redrawScales();
    // The readouts, once; a flow the formulas cannot follow (3e38 m³/h through 5 mm) shows no results.
    writeReadouts();
    ui_.partialFlowBar->pressWhole();
    flowState_.fullFlow = flowState_.flow;
    announceResults();
    return true;
}

QWidget* MainWindow::leaveInputInProgress()
{
    QWidget* left = focusWidget();
    ui_.toolBar->setFocus(Qt::OtherFocusReason); // an input in progress is left, and its exit runs
    return left;
}

void MainWindow::returnFocus(QWidget* left)
{
    if (focusWidget() != ui_.toolBar)
        return; // a rejected exit holds the focus in the box at fault
    const bool seen =
        left && left != ui_.toolBar && left->window() == this && left->isVisible() && left->isEnabled();
    // Back into the control left: entered again (its mark), its text selected, and no exit on the way.
    (seen ? left : ui_.flowEdit)->setFocus(Qt::OtherFocusReason);
}

// Takes the velocity of the flow and moves the hairline there; returns whether it did. The readouts are
// the caller's to write.
bool MainWindow::updateFromFlow()
{
    const auto velocity = static_cast<float>(hydraulics::VelocityFromFlow(flowState_, flowState_.flow));
    // A state that a rejected input left behind (a zero diameter, no flow) has no velocity to show:
    // the hairline and the readouts stay as they are until the inputs are valid again.
    if (!hydraulics::IsComputable(flowState_) || !(velocity > 0) || !std::isfinite(velocity))
        return false;
    flowState_.velocity = velocity;
    ui_.slideRule->showVelocity(flowState_.velocity);
    return true;
}

void MainWindow::rougherRoughness()
{
    flowState_.roughnessClass = flowState_.roughnessClass >= 4 ? 1 : flowState_.roughnessClass + 1;
    ui_.roughnessReadout->setText(roughnessTexts_[flowState_.roughnessClass - 1]);
}

void MainWindow::smootherRoughness()
{
    flowState_.roughnessClass = flowState_.roughnessClass <= 1 ? 4 : flowState_.roughnessClass - 1;
    ui_.roughnessReadout->setText(roughnessTexts_[flowState_.roughnessClass - 1]);
}

void MainWindow::toggleFlowUnit()
{
    leaveInputInProgress(); // its exit reads the flow box in the unit still in force
    if (flowUnit_ == hydraulics::FlowUnit::CubicMetresPerHour) {
        flowUnit_ = hydraulics::FlowUnit::LitresPerSecond;
        platform::SetTag(ui_.unitToggle, Tag::FlowUnitLitres);
    } else {
        flowUnit_ = hydraulics::FlowUnit::CubicMetresPerHour;
        platform::SetTag(ui_.unitToggle, Tag::FlowUnitM3h);
    }
    ui_.unitToggle->setChecked(flowUnit_ == hydraulics::FlowUnit::LitresPerSecond);
    i18n::ApplyComponentText(i18n::LanguageBase(), ui_.unitToggle);
    redrawScales();
    writeReadouts();
    // After a rejected exit the focus is in the box at fault; its text stays selected for mending, also
    // when the readouts above have just rewritten it.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()); box && box->hasFocus())
        box->selectAll();
    // The focus rests on the toggle, heard with its new unit: a second F7 then changes the unit back without
    // reading the flow box in the other unit, so the flow shown comes back as it was.
    if (focusWidget() == ui_.toolBar)
        ui_.unitToggle->setFocus(Qt::OtherFocusReason);
    announceResults();
}
