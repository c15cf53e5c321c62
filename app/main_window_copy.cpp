// The main window's calculation as plain text, for the clipboard (Ctrl+Shift+C).
#include "app/main_window.h"

#include "i18n/calculation_text.h"
#include "i18n/i18n.h"
#include "platform/header.h"
#include "platform/panel.h"

#include <QLabel>
#include <QLineEdit>

// Every figure as the window shows it now: the boxes' texts as they stand (a box being typed in included),
// the readouts' texts, the warning in the status header. Reading them changes nothing.
QString MainWindow::calculationText() const
{
    i18n::MainWindowFigures figures;
    figures.flow = ui_.flowEdit->text();
    figures.unitsM3h = unitsM3h_;
    figures.diameter = ui_.diameterEdit->text();
    figures.viscosity = ui_.viscosityEdit->text();
    figures.roughness = ui_.roughnessReadout->text();
    figures.roughnessClass = flowState_.RoughnessClass;
    figures.zetaPanelOpen = !ui_.zetaPanel->isHidden();
    figures.zetaSum = ui_.zetaEdit->text();
    figures.pipeLength = ui_.lengthEdit->text();
    figures.velocity = ui_.velocityReadout->text();
    figures.headLoss = ui_.headLossReadout->text();
    figures.warning = ui_.statusHeader->sectionText(0);
    figures.reynolds = ui_.statusHeader->sectionText(1);
    return i18n::MainWindowCalculation(figures, i18n::LanguageBase());
}
