// The main window: the slide rule with its inputs, readouts, partial-flow bar and loss-coefficient panel.
// Its rooms live in separate files: main_window.cpp (creation, tool bar, help), main_window_layout.cpp (controls),
// main_window_inputs.cpp (the six inputs and the unit toggle), main_window_partial.cpp (partial flows),
// main_window_zeta.cpp (loss-coefficient panel), main_window_rule.cpp (scales, hairline, readouts, drag),
// main_window_orifice.cpp and main_window_load_units.cpp (the two side calculators' hand-over).
#pragma once

#include "hydraulics/flow_model.h"
#include "platform/form.h"

#include <QStringList>

#include <memory>

class QLabel;
class QLineEdit;
class QButtonGroup;
class OrificeDialog;
class LoadUnitDialog;
class LanguageDialog;

namespace platform {
class BevelFrame;
class FocusTracker;
class Header;
class Image;
class PaintBox;
class Panel;
class Shape;
class SpeedButton;
class SpinButton;
} // namespace platform

namespace scale {
class SlideRule;
}

class MainWindow : public platform::Form {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The side dialogs the tool bar opens; set once the window set exists.
    void setDialogs(OrificeDialog* orifice, LoadUnitDialog* loadUnits, LanguageDialog* language);

    // Controls, in layout order.
    QLineEdit* EQ = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* ED = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Eny = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LbDh = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Lbv = nullptr;
    QLabel* Label7 = nullptr;
    platform::SpinButton* SpinButton1 = nullptr;
    QLabel* Lbk = nullptr;
    platform::BevelFrame* Bevel1 = nullptr;
    platform::Shape* Shape1 = nullptr;
    platform::PaintBox* PaintBox1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    platform::PaintBox* PaintBox2 = nullptr;
    platform::Header* Header1 = nullptr;
    platform::Panel* Btn1 = nullptr;
    platform::Shape* Shape2 = nullptr;
    platform::Panel* Panel1 = nullptr;
    platform::SpeedButton* BtnExit = nullptr;
    platform::SpeedButton* BtnMulti = nullptr;
    platform::SpeedButton* BtnHelp = nullptr;
    platform::SpeedButton* SpeedButton1 = nullptr;
    platform::SpeedButton* A = nullptr;
    platform::SpeedButton* B = nullptr;
    platform::SpeedButton* C = nullptr;
    platform::SpeedButton* D = nullptr;
    platform::SpeedButton* E = nullptr;
    platform::SpeedButton* F = nullptr;
    platform::SpeedButton* G = nullptr;
    platform::SpeedButton* H = nullptr;
    platform::SpeedButton* I = nullptr;
    platform::SpeedButton* J = nullptr;
    platform::SpeedButton* K = nullptr;
    platform::SpeedButton* L = nullptr;
    QLabel* Label9 = nullptr;
    platform::Panel* Panel2 = nullptr;
    QLineEdit* EZeta = nullptr;
    platform::SpeedButton* BtnZeta = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* ELaen = nullptr;
    QLabel* Label13 = nullptr;
    platform::SpeedButton* SpeedButton2 = nullptr;
    platform::BevelFrame* Bevel2 = nullptr;
    platform::BevelFrame* Bevel3 = nullptr;
    platform::SpeedButton* BtnBlende = nullptr;
    platform::SpeedButton* BtnBW = nullptr;
    platform::Image* Image1 = nullptr;
    platform::SpeedButton* SpeedButton3 = nullptr;

    // The flow state and the display state shared by the handlers.
    hydraulics::FlowState State;
    bool UnitsM3h = true;
    QStringList RoughnessList;
    int HairlineX = 0;
    int PrevHairlineX = 0;
    int DecadeWidth = 0;
    int ScaleHeight = 0;
    int FullHeight = 0;
    bool DragIdle = true;

    // Handlers.
    void FormCreate();
    void FormDestroy();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    QChar EditKeyPress(QWidget* sender, QChar key);
    void EditEnter(QWidget* sender);
    void EditExit(QWidget* sender);
    void PaintBox2MouseDown();
    void PaintBox2MouseMove(int x);
    void PaintBox2MouseUp();
    void PaintBox2Paint();
    void Btn1Click();
    void BtnExitClick();
    void BtnMultiClick();
    void TeilClick(platform::SpeedButton* sender);
    void SpeedButton1Click();
    void BtnHelpClick();
    void BtnZetaClick();
    void SpeedButton2Click();
    void BtnBlendeClick();
    void BtnBWClick();
    void SpeedButton3Click();

    // Shared routines.
    void UpdateFromFlow();
    void DrawScales();
    void DrawHairline(int x, bool withReadouts);

    // The range of pointer x that a drag accepts: the span of the scales.
    int dragMinX() const;
    int dragMaxX() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createToolBar();
    void createInputs();
    void createScaleArea();
    void createPartialFlowBar();
    void createZetaPanel();
    void connectHandlers();
    void placeHeader();
    void setWindowHeight(int height);
    void writeReadouts();
    void showReynoldsWarning(const hydraulics::HeadLossResult& result);
    void confinePointer(bool on);
    void returnFromDialog();
    QLineEdit* makeEdit(QWidget* parent, const char* name, int x, int y, int w, int h, const char* text);
    QLabel* makeLabel(QWidget* parent, const char* name, int tag, int x, int y, int w = 0, int h = 0);
    platform::SpeedButton* makeSpeedButton(QWidget* parent, const char* name, int tag, int x, int y, int w, int h);

    std::unique_ptr<scale::SlideRule> Rule;
    platform::FocusTracker* Focus = nullptr;
    QButtonGroup* PartialFlowGroup = nullptr;
    OrificeDialog* OrificeWindow = nullptr;
    LoadUnitDialog* LoadUnitWindow = nullptr;
    LanguageDialog* LanguageWindow = nullptr;
    bool PointerConfined = false;
};
