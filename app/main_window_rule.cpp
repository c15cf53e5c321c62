// The slide rule room of the main window: scales, hairline, readouts, warnings and the drag.
#include "app/main_window.h"

#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "platform/colour.h"
#include "platform/colours.h"
#include "platform/header.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/text_room.h"
#include "scale/geometry.h"
#include "scale/slide_rule.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Only these platforms let a program move the pointer (offscreen moves its virtual one); Wayland forbids it.
bool CanMovePointer()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa") || platform == QLatin1String("offscreen");
}

// The flow box's text: the first form of the flow that the box shows whole.
QString FlowBoxText(const QLineEdit* box, float flowM3h, bool unitsM3h)
{
    const QStringList texts = scale::FlowTexts(flowM3h, unitsM3h);
    const int room = platform::TextRoom(box);
    const numtext::TextWidth width = platform::TextWidthIn(box);
    for (const QString& text : texts)
        if (numtext::FitsRoom(text, room, numtext::Anchor::Right, width))
            return text;
    return texts.back();
}

// Puts the pointer back onto the strip's middle row, within the span [minX, maxX], where it has left it
// and the platform lets a program move the pointer.
void HoldPointerOnRow(const QWidget* strip, int minX, int maxX)
{
    if (!CanMovePointer())
        return;
    const QPoint at = strip->mapFromGlobal(QCursor::pos());
    const QPoint held(std::clamp(at.x(), minX, maxX), strip->height() / 2);
    if (at != held)
        QCursor::setPos(strip->mapToGlobal(held));
}

} // namespace

void MainWindow::drawScales(Readouts readouts)
{
    rule_->drawScales(flowState_, unitsM3h_);
    moveHairline(scale::XFromVelocity(flowState_.Velocity, rule_->DecadeWidth), readouts);
}

void MainWindow::moveHairline(int x, Readouts readouts)
{
    rule_->moveHairline(x);
    ui_.scaleBox->update();
    ui_.thumbStrip->update();
    if (readouts == Readouts::Write)
        writeReadouts();
}

int MainWindow::hairlineX() const
{
    return rule_->hairlineX();
}

void MainWindow::showFlowState(const hydraulics::FlowState& state, bool unitsM3h)
{
    flowState_ = state;
    unitsM3h_ = unitsM3h;
    drawScales();
}

void MainWindow::writeReadouts()
{
    // All readouts describe one state: a state without results (left behind by an input the formulas
    // could not follow) shows neither velocity nor head loss nor a warning, rather than the numbers of an
    // earlier state beside its flow.
    const hydraulics::HeadLossResult result = hydraulics::HeadLoss(flowState_, true, flowState_.Velocity);
    const bool results = scale::HasResults(flowState_, result.headLoss);
    showReynoldsWarning(results ? result : hydraulics::HeadLossResult{});
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    // A number too wide for its readout is not shown at all; the flow box, whose text is read back, takes
    // a shorter form of the flow instead.
    QLabel* headLoss = ui_.headLossReadout;
    QLabel* velocity = ui_.velocityReadout;
    headLoss->setText(platform::ShownNumber(headLoss, scale::HeadLossText(results ? result.headLoss : none)));
    velocity->setText(
        platform::ShownNumber(velocity, scale::VelocityText(results ? flowState_.Velocity : none)));
    ui_.flowEdit->setText(FlowBoxText(ui_.flowEdit, flowState_.Flow, unitsM3h_));
}

void MainWindow::showReynoldsWarning(const hydraulics::HeadLossResult& result)
{
    const int base = i18n::LanguageBase();
    switch (result.band.value_or(hydraulics::ReynoldsBand::Trusted)) {
    case hydraulics::ReynoldsBand::Trusted:
        platform::SetColor(ui_.headLossReadout, Qt::white);
        ui_.statusHeader->setSectionText(0, QString());
        ui_.statusHeader->setSectionText(1, QString());
        break;
    case hydraulics::ReynoldsBand::Inaccurate:
        platform::SetColor(ui_.headLossReadout, colours::Fuchsia);
        ui_.statusHeader->setSectionText(0, i18n::LoadText(base + TextId::InaccurateWarning));
        ui_.statusHeader->setSectionText(1, QString());
        break;
    case hydraulics::ReynoldsBand::Unusable:
        platform::SetColor(ui_.headLossReadout, colours::Red);
        ui_.statusHeader->setSectionText(0, i18n::LoadText(base + TextId::UnusableWarning));
        ui_.statusHeader->setSectionText(1, scale::ReynoldsText(result.reynolds));
        break;
    }
}

void MainWindow::redrawRule()
{
    // A fresh scale box (a new pixel ratio) asks for the whole rule again, like the strip does.
    connect(ui_.scaleBox, &platform::PaintBox::paint, this, &MainWindow::redrawRule, Qt::UniqueConnection);
    drawScales();
}

void MainWindow::startDrag()
{
    ui_.partialFlowButtons[0]->setDownSilently();
    ui_.toolBar->setFocus(Qt::OtherFocusReason); // an input in progress is left, and its exit runs, first
    confinePointer(true);
    dragging_ = true;
}

void MainWindow::dragTo(int x)
{
    if (!dragging_)
        return;
    const int onScale = std::clamp(x, dragMinX(), dragMaxX());
    if (pointerConfined_)
        HoldPointerOnRow(ui_.thumbStrip, dragMinX(), dragMaxX());
    // A rejected input may have left a state without flow or head loss: the rule then stays as it is.
    if (!hydraulics::IsComputable(flowState_))
        return;
    const auto velocity = static_cast<float>(scale::VelocityFromX(onScale, rule_->DecadeWidth));
    const double flow = hydraulics::FlowFromVelocity(flowState_, velocity);
    if (!(flow > 0 && flow <= std::numeric_limits<float>::max())) // no flow a 32-bit number can hold
        return;
    flowState_.Velocity = velocity;
    flowState_.Flow = static_cast<float>(flow);
    flowState_.FullFlow = flowState_.Flow;
    moveHairline(onScale);
}

void MainWindow::endDrag()
{
    confinePointer(false);
    dragging_ = false;
}

int MainWindow::dragMinX() const
{
    return 10;
}

int MainWindow::dragMaxX() const
{
    return 2 * rule_->DecadeWidth + 10;
}

void MainWindow::confinePointer(bool on)
{
    // Qt cannot clip the pointer to a screen rectangle. While confined, a drag takes only x within the
    // span of the scales, and where the platform lets us move the pointer it is put back onto the strip's
    // row within that span at each move.
    pointerConfined_ = on;
}
