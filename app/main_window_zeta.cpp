// The loss-coefficient panel: the sum of local loss coefficients and the pipe length.
#include "app/main_window.h"

#include "app/main_window_calc.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

#include <QLabel>
#include <QLineEdit>

void MainWindow::BtnZetaClick()
{
    Panel2->show();
    Label5->hide();
    BtnZeta->setEnabled(false);
}

void MainWindow::SpeedButton2Click()
{
    EZeta->setText(QStringLiteral("0"));
    ELaen->setText(QStringLiteral("100"));
    EditExit(ELaen);
    // A rejected exit has put the focus into the box at fault; it stays there for the user to mend it.
    if (inputs::FirstFault(State, UnitsM3h) == inputs::InputFault::None)
        Panel1->setFocus(Qt::OtherFocusReason);
    BtnZeta->setEnabled(true);
    Panel2->hide();
    Label5->show();
}
