// The partial-flow bar: twelve buttons that set the flow to fixed fractions of the 100 % flow.
#include "app/main_window.h"

#include "app/main_window_calc.h"
#include "platform/bevel.h"
#include "platform/message_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

#include <iterator>

namespace {

struct Fraction {
    char letter;
    int numerator;
    int denominator;
};

// The order of numerator and denominator matters: FullFlow × numerator, then ÷ denominator.
constexpr Fraction Fractions[] = {
    {'A', 1, 1}, {'B', 5, 6}, {'C', 4, 5}, {'D', 3, 4}, {'E', 2, 3}, {'F', 3, 5},
    {'G', 1, 2}, {'H', 2, 5}, {'I', 1, 3}, {'J', 1, 4}, {'K', 1, 5}, {'L', 1, 6},
};

// The button whose fraction of `full` gives `flow`, the first in the order above (A for the whole).
platform::SpeedButton* ButtonForFlow(const MainWindow& mainWindow, float full, float flow)
{
    platform::SpeedButton* const buttons[std::size(Fractions)] = {
        mainWindow.A, mainWindow.B, mainWindow.C, mainWindow.D, mainWindow.E, mainWindow.F, mainWindow.G, mainWindow.H, mainWindow.I, mainWindow.J, mainWindow.K, mainWindow.L};
    for (std::size_t i = 0; i < std::size(Fractions); ++i) {
        const Fraction& f = Fractions[i];
        if (static_cast<float>(double(full) * f.numerator / f.denominator) == flow)
            return buttons[i];
    }
    return mainWindow.A;
}

} // namespace

void MainWindow::BtnMultiClick()
{
    State.FullFlow = State.Flow;
    setWindowHeight(FullHeight);
    BtnMulti->setEnabled(false);
    SpeedButton1->setEnabled(true);
    Panel1->setFocus(Qt::OtherFocusReason);
}

void MainWindow::TeilClick(platform::SpeedButton* sender)
{
    const QString name = sender->objectName();
    const char letter = name.isEmpty() ? '\0' : name.at(0).toLatin1();
    float flow = State.Flow;
    for (const Fraction& f : Fractions) {
        if (f.letter == letter) // A is 1/1: the full flow itself
            flow = static_cast<float>(double(State.FullFlow) * f.numerator / f.denominator);
    }
    // A fraction too small for the flow box to show ("0,00") would be read back as no flow at the next
    // exit: it is refused like a flow typed too small, and the button of the flow in force stays down.
    if (flow != State.Flow && !inputs::FlowIsReadable(flow, UnitsM3h)) {
        platform::ShowMessage(QStringLiteral("Eingabewert ist zu klein !"), QStringLiteral("Eingabefehler"),
                              platform::MessageIcon::Error);
        ButtonForFlow(*this, State.FullFlow, State.Flow)->setDownSilently();
        return;
    }
    State.Flow = flow;
    UpdateFromFlow();
}

void MainWindow::SpeedButton1Click()
{
    A->setDownSilently();
    TeilClick(A);
    setWindowHeight(height() - Bevel3->height());
    BtnMulti->setEnabled(true);
}
