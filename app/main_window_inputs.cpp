// The six inputs of the main window: key filter, focus marks, the exit that reads, validates and
// applies all of them, the roughness spin button and the flow-unit toggle.
#include "app/main_window.h"

#include "app/main_window_calc.h"
#include "hydraulics/units.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "platform/colour.h"
#include "platform/colours.h"
#include "platform/focus_tracker.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/spin_button.h"
#include "platform/tag.h"
#include "scale/geometry.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>

namespace {

using hydraulics::LitresPerSecondToM3h;

// The flow as stored: a flow beyond the range of a 32-bit float is no number the program can hold.
float StoredFlow(double flow, const QString& typed)
{
    if (!(std::fabs(flow) <= std::numeric_limits<float>::max()))
        throw numtext::ConversionError(typed);
    return static_cast<float>(flow);
}

// The control that shows an input's focus mark: Lbk for the spin button, an edit box itself.
QWidget* MarkOf(const MainWindow& mainWindow, QWidget* input)
{
    return input == mainWindow.SpinButton1 ? static_cast<QWidget*>(mainWindow.Lbk) : input;
}

// The box holding the first value at fault, or null when all values are acceptable.
QLineEdit* BoxAtFault(const MainWindow& mainWindow)
{
    switch (inputs::FirstFault(mainWindow.State, mainWindow.UnitsM3h)) {
    case inputs::InputFault::Diameter: return mainWindow.ED;
    case inputs::InputFault::Flow: return mainWindow.EQ;
    case inputs::InputFault::Viscosity: return mainWindow.Eny;
    case inputs::InputFault::None: break;
    }
    return nullptr;
}

// A rejected exit: the message, then the focus to the box that holds the value at fault, with its text
// selected, so that the user can mend it; the control left keeps its mark only if it is that box.
void RejectInput(MainWindow& mainWindow, QWidget* sender, QLineEdit* fault)
{
    platform::ShowMessage(QStringLiteral("Eingabewert ist zu klein !"), QStringLiteral("Eingabefehler"),
                          platform::MessageIcon::Error);
    platform::FocusTracker* tracker = platform::FocusTracker::of(&mainWindow);
    if (!tracker) {
        fault->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* left : {sender, mainWindow.focusWidget()}) {
        if (left != fault && tracker->isTracked(left))
            platform::SetColor(MarkOf(mainWindow, left), Qt::white);
    }
    tracker->moveFocus(fault);
}

} // namespace

QChar MainWindow::EditKeyPress(QWidget* sender, QChar key)
{
    if (key == QChar(13)) {
        (sender == ED ? static_cast<QWidget*>(EQ) : static_cast<QWidget*>(ED))->setFocus(Qt::OtherFocusReason);
        return QChar();
    }
    return platform::DecimalNumberKey(key);
}

void MainWindow::EditEnter(QWidget* sender)
{
    platform::SetColor(MarkOf(*this, sender), colours::Yellow);
}

void MainWindow::EditExit(QWidget* sender)
{
    if (auto* edit = qobject_cast<QLineEdit*>(sender); edit && edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));

    // Each value is stored as it is read: a text that is not a number ends the handler here, with the
    // values read before it already in the state.
    State.ZetaSum = numtext::StrToFloat32(EZeta->text());
    State.PipeLength = numtext::StrToFloat32(ELaen->text());
    State.Diameter = numtext::StrToFloat32(ED->text());
    const double typedFlow = numtext::StrToFloat(EQ->text());
    State.Flow = StoredFlow(UnitsM3h ? typedFlow : typedFlow * LitresPerSecondToM3h<double>, EQ->text());
    State.Viscosity = numtext::StrToFloat32(Eny->text());

    if (QLineEdit* fault = BoxAtFault(*this)) {
        RejectInput(*this, sender, fault);
        return;
    }
    UpdateFromFlow();
    platform::SetColor(MarkOf(*this, sender), Qt::white);
    if (sender != EQ)
        DrawScales();
    A->setDownSilently();
    State.FullFlow = State.Flow;
}

void MainWindow::UpdateFromFlow()
{
    const auto velocity = static_cast<float>(hydraulics::VelocityFromFlow(State, State.Flow));
    // A state that a rejected input left behind (a zero diameter, no flow) has no velocity to show:
    // the hairline and the readouts stay as they are until the inputs are valid again.
    if (!hydraulics::IsComputable(State) || !(velocity > 0) || !std::isfinite(velocity))
        return;
    State.Velocity = velocity;
    HairlineX = scale::XFromVelocity(State.Velocity, DecadeWidth);
    DrawHairline(PrevHairlineX, false);
    DrawHairline(HairlineX, true);
    PrevHairlineX = HairlineX;
}

void MainWindow::SpinButton1DownClick()
{
    State.RoughnessClass = State.RoughnessClass >= 4 ? 1 : State.RoughnessClass + 1;
    Lbk->setText(RoughnessList[State.RoughnessClass - 1]);
}

void MainWindow::SpinButton1UpClick()
{
    State.RoughnessClass = State.RoughnessClass <= 1 ? 4 : State.RoughnessClass - 1;
    Lbk->setText(RoughnessList[State.RoughnessClass - 1]);
}

void MainWindow::Btn1Click()
{
    Panel1->setFocus(Qt::OtherFocusReason); // an input in progress is left first, in the unit still in force
    if (UnitsM3h) {
        UnitsM3h = false;
        Btn1->setOuterBevel(platform::Bevel::Lowered);
        Btn1->setColor(colours::Aqua);
        platform::SetTag(Btn1, Tag::FlowUnitLitres);
    } else {
        UnitsM3h = true;
        Btn1->setOuterBevel(platform::Bevel::Raised);
        Btn1->setColor(palette().color(QPalette::Button));
        platform::SetTag(Btn1, Tag::FlowUnitM3h);
    }
    i18n::ApplyComponentText(i18n::LanguageBase(), Btn1);
    DrawScales();
    // After a rejected exit the focus is in the box at fault; its text stays selected for mending, also
    // when the readouts above have just rewritten it.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()); box && box->hasFocus())
        box->selectAll();
}
