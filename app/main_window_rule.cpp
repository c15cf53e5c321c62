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

// Only these platforms let a program move the pointer; offscreen has none, Wayland forbids it.
bool CanMovePointer()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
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
    const hydraulics::HeadLossResult result = hydraulics::HeadLoss(State, true, State.Velocity);
    // A state left behind by a rejected input (a zero diameter or viscosity) has no head loss: the
    // readout says so and the warning stays as it was.
    const bool defined = hydraulics::IsComputable(State) && std::isfinite(result.headLoss);
    if (defined)
        showReynoldsWarning(result);
    LbDh->setText(scale::HeadLossText(defined ? result.headLoss : std::numeric_limits<double>::quiet_NaN()));
    Lbv->setText(scale::VelocityText(State.Velocity));
    EQ->setText(scale::FlowText(State.Flow, UnitsM3h));
}

void MainWindow::showReynoldsWarning(const hydraulics::HeadLossResult& result)
{
    if (!result.band)
        return;
    const int base = i18n::LanguageBase();
    switch (*result.band) {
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
    if (PointerConfined && onScale != x && CanMovePointer()) {
        const QPoint back = PaintBox2->mapToGlobal(QPoint(onScale, PaintBox2->height() / 2));
        QCursor::setPos(back);
    }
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
    // span of the scales, and where the platform lets us move the pointer it is put back into the span.
    PointerConfined = on;
}
