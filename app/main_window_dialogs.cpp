// The main window's help and dialogs and what it takes over from them, and its calculation as plain text
// for the clipboard (Ctrl+Shift+C).
#include "app/main_window.h"

#include "app/loss_coefficient_panel.h"
#include "app/main_window_calc.h"
#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/calculation_text.h"
#include "i18n/i18n.h"
#include "platform/help_viewer.h"
#include "platform/status_header.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

void MainWindow::showHelp()
{
    platform::ShowHelpContents(i18n::State().helpFile);
}

void MainWindow::openLanguageDialog()
{
    if (LanguageDialog* dialog = dialogs_.language())
        dialog->exec();
}

void MainWindow::returnFromDialog()
{
    // The window system gives the activation back after a modal dialog only some time later. Taking it
    // now makes a focus move that follows a real move between two inputs, with the exit it implies.
    if (!isActiveWindow()) {
        activateWindow();
        QApplication::setActiveWindow(this);
    }
}

// After a hand-over: the flow box takes the focus (leaving the input in progress) with its text selected,
// also when the focus was there already, so that typing replaces the flow.
void MainWindow::handFocusToFlowBox()
{
    ui_.flowEdit->setFocus(Qt::OtherFocusReason);
    if (ui_.flowEdit->hasFocus())
        ui_.flowEdit->selectAll();
}

void MainWindow::letOrificeDialogRead(OrificeDialog* dialog)
{
    dialog->setInputSource([this] {
        return OrificeDialogInputs{ui_.flowEdit->text(), ui_.diameterEdit->text(), flowUnit_};
    });
}

void MainWindow::openOrificeDialog()
{
    OrificeDialog* dialog = dialogs_.orifice();
    if (!dialog)
        return;
    dialog->exec();
    returnFromDialog();
    // The dialog passes texts only. Its ζ reads 0 exactly when it holds no valid result; then, as with a
    // diameter that is no number, the main window stays as it was, focus included.
    const OrificeDialogResult result = dialog->result();
    if (!inputs::PositiveNumber(result.zetaText) || !inputs::PositiveNumber(result.diameterText))
        return;
    openZetaPanel();
    ui_.zetaEdit->setText(result.zetaText);       // with its trailing blank, which the conversion allows
    ui_.lengthEdit->setText(QStringLiteral("0")); // the orifice's own loss, without pipe friction
    ui_.diameterEdit->setText(result.diameterText);
    // The new texts take effect at the next exit: at once if this move leaves another input.
    handFocusToFlowBox();
}

void MainWindow::openLoadUnitDialog()
{
    LoadUnitDialog* dialog = dialogs_.loadUnits();
    if (!dialog)
        return;
    dialog->exec();
    returnFromDialog();
    // Only a demand greater than 0 is taken over: with "0" (no demand) or a demand that is no number
    // ("---" for a pasted negative count) the flow box keeps what it holds. The flow is taken over in the
    // unit the box shows and applied by the exit handling when the focus next leaves an input.
    const LoadUnitDemand shown = dialog->demand();
    const QString demand = flowUnit_ == hydraulics::FlowUnit::CubicMetresPerHour ? shown.cubicMetresPerHour
                                                                                 : shown.litresPerSecond;
    if (inputs::PositiveNumber(demand))
        ui_.flowEdit->setText(demand);
    handFocusToFlowBox();
}

// Every figure as the window shows it now: the boxes' texts as they stand (a box being typed in included),
// the readouts' texts, the warning in the status header. Reading them changes nothing.
QString MainWindow::calculationText() const
{
    i18n::MainWindowFigures figures;
    figures.flow = ui_.flowEdit->text();
    figures.flowUnit = flowUnit_;
    figures.diameter = ui_.diameterEdit->text();
    figures.viscosity = ui_.viscosityEdit->text();
    figures.roughness = ui_.roughnessReadout->text();
    figures.roughnessClass = flowState_.roughnessClass;
    figures.zetaPanelOpen = !ui_.zetaPanel->isHidden();
    figures.zetaSum = ui_.zetaEdit->text();
    figures.pipeLength = ui_.lengthEdit->text();
    figures.velocity = ui_.velocityReadout->text();
    figures.headLoss = ui_.headLossReadout->text();
    figures.warning = ui_.statusHeader->sectionText(0);
    figures.reynolds = ui_.statusHeader->sectionText(1);
    return i18n::MainWindowCalculation(figures, i18n::LanguageBase());
}
