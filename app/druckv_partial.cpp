// The partial-flow bar: twelve buttons that set the flow to fixed fractions of the 100 % flow.
#include "app/druckv.h"

#include "platform/bevel.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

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

} // namespace

void TForm1::BtnMultiClick()
{
    State.FullFlow = State.Flow;
    setWindowHeight(FullHeight);
    BtnMulti->setEnabled(false);
    SpeedButton1->setEnabled(true);
    Panel1->setFocus(Qt::OtherFocusReason);
}

void TForm1::TeilClick(platform::SpeedButton* sender)
{
    const QString name = sender->objectName();
    const char letter = name.isEmpty() ? '\0' : name.at(0).toLatin1();
    for (const Fraction& f : Fractions) {
        if (f.letter == letter) // A is 1/1: the full flow itself
            State.Flow = static_cast<float>(double(State.FullFlow) * f.numerator / f.denominator);
    }
    UpdateFromFlow();
}

void TForm1::SpeedButton1Click()
{
    A->setDownSilently();
    TeilClick(A);
    setWindowHeight(height() - Bevel3->height());
    BtnMulti->setEnabled(true);
}
