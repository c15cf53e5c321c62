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

void MainWindow::DrawScales()
{
    Rule->DecadeWidth = DecadeWidth;
    Rule->ScaleHeight = ScaleHeight;
    Rule->DrawScales(State, UnitsM3h);
    HairlineX = scale::XFromVelocity(State.Velocity, DecadeWidth);
    DrawHairline(HairlineX, true);
    PrevHairlineX = HairlineX;
}

void MainWindow::DrawHairline(int x, bool withReadouts)
{
    Rule->DrawHairline(x, withReadouts);
    PaintBox1->update();
    if (!withReadouts)
        return;
    PaintBox2->update();
    writeReadouts();
}

void MainWindow::writeReadouts()
{
    // All readouts describe one state: a state without results (left behind by an input the formulas
    // could not follow) shows neither velocity nor head loss nor a warning, rather than the numbers of an
    // earlier state beside its flow.
    const hydraulics::HeadLossResult result = hydraulics::HeadLoss(State, true, State.Velocity);
    const bool results = scale::HasResults(State, result.headLoss);
    showReynoldsWarning(results ? result : hydraulics::HeadLossResult{});
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    // A number too wide for its readout is not shown at all; the flow box, whose text is read back, takes
    // a shorter form of the flow instead.
    LbDh->setText(platform::ShownNumber(LbDh, scale::HeadLossText(results ? result.headLoss : none)));
    Lbv->setText(platform::ShownNumber(Lbv, scale::VelocityText(results ? State.Velocity : none)));
    EQ->setText(FlowBoxText(EQ, State.Flow, UnitsM3h));
}

void MainWindow::showReynoldsWarning(const hydraulics::HeadLossResult& result)
{
    const int base = i18n::LanguageBase();
    switch (result.band.value_or(hydraulics::ReynoldsBand::Trusted)) {
    case hydraulics::ReynoldsBand::Trusted:
        platform::SetColor(LbDh, Qt::white);
        Header1->setSectionText(0, QString());
        Header1->setSectionText(1, QString());
        break;
    case hydraulics::ReynoldsBand::Inaccurate:
        platform::SetColor(LbDh, colours::Fuchsia);
        Header1->setSectionText(0, i18n::LoadText(base + TextId::InaccurateWarning));
        Header1->setSectionText(1, QString());
        break;
    case hydraulics::ReynoldsBand::Unusable:
        platform::SetColor(LbDh, colours::Red);
        Header1->setSectionText(0, i18n::LoadText(base + TextId::UnusableWarning));
        Header1->setSectionText(1, scale::ReynoldsText(result.reynolds));
        break;
    }
}

void MainWindow::PaintBox2Paint()
{
    // A fresh scale box (a new pixel ratio) asks for the whole rule again, like the strip does.
    connect(PaintBox1, &platform::PaintBox::paint, this, &MainWindow::PaintBox2Paint, Qt::UniqueConnection);
    DrawScales();
}

void MainWindow::PaintBox2MouseDown()
{
    A->setDownSilently();
    Panel1->setFocus(Qt::OtherFocusReason); // an input in progress is left, and its exit runs, first
    confinePointer(true);
    DragIdle = false;
}

void MainWindow::PaintBox2MouseMove(int x)
{
    if (DragIdle)
        return;
    const int onScale = std::clamp(x, dragMinX(), dragMaxX());
    if (PointerConfined)
        HoldPointerOnRow(PaintBox2, dragMinX(), dragMaxX());
    // A rejected input may have left a state without flow or head loss: the rule then stays as it is.
    if (!hydraulics::IsComputable(State))
        return;
    const auto velocity = static_cast<float>(scale::VelocityFromX(onScale, DecadeWidth));
    const double flow = hydraulics::FlowFromVelocity(State, velocity);
    if (!(flow > 0 && flow <= std::numeric_limits<float>::max())) // no flow a 32-bit number can hold
        return;
    State.Velocity = velocity;
    State.Flow = static_cast<float>(flow);
    State.FullFlow = State.Flow;
    DrawHairline(PrevHairlineX, false);
    PrevHairlineX = onScale;
    DrawHairline(onScale, true);
}

void MainWindow::PaintBox2MouseUp()
{
    confinePointer(false);
    DragIdle = true;
}

int MainWindow::dragMinX() const
{
    return 10;
}

int MainWindow::dragMaxX() const
{
    return 2 * DecadeWidth + 10;
}

void MainWindow::confinePointer(bool on)
{
    // Qt cannot clip the pointer to a screen rectangle. While confined, a drag takes only x within the
    // span of the scales, and where the platform lets us move the pointer it is put back onto the strip's
    // row within that span at each move.
    PointerConfined = on;
}
