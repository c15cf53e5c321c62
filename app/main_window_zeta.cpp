// The loss-coefficient panel: the sum of local loss coefficients and the pipe length.
#include "app/main_window.h"

#include "platform/panel.h"
#include "platform/speed_button.h"

#include <QLabel>
#include <QLineEdit>

void MainWindow::openZetaPanel()
{
    ui_.zetaPanel->show();
    ui_.referenceLengthLabel->hide();
    ui_.openZetaPanelButton->setEnabled(false);
}

void MainWindow::closeZetaPanel()
{
    ui_.zetaEdit->setText(QStringLiteral("0"));
    ui_.lengthEdit->setText(QStringLiteral("100"));
    // A rejected exit has put the focus into the box at fault; it stays there for the user to mend it.
    if (leaveInput(ui_.lengthEdit))
        ui_.toolBar->setFocus(Qt::OtherFocusReason);
    ui_.openZetaPanelButton->setEnabled(true);
    ui_.zetaPanel->hide();
    ui_.referenceLengthLabel->show();
}
