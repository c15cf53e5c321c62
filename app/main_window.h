// The main window: the coordinator of the flow state, its inputs and readouts and the child widgets that
// show and change it: the slide rule, the partial-flow bar and the loss-coefficient panel.
// Its code lives in four files: main_window.cpp (creation and layout, tool bar, window height; its texts at
// a language change, its keys and what a screen reader hears), main_window_inputs.cpp (the six inputs and
// the unit toggle), main_window_flow.cpp (the flow state on the rule and the readouts, the Reynolds
// warning, and what a drag, the partial-flow bar and the loss-coefficient panel do to the flow) and
// main_window_dialogs.cpp (help, the dialogs and their hand-over, the calculation as text for the
// clipboard).
#pragma once

#include "hydraulics/flow_model.h"
#include "hydraulics/flow_unit.h"
#include "platform/key_hint.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class OrificeDialog;
class LoadUnitDialog;
class LanguageDialog;
class LossCoefficientPanel;
class PartialFlowBar;

namespace platform {
class FixedSizeWindow;
class FocusTracker;
class GlyphButton;
class LineFrame;
class StatusHeader;
class ToggleButton;
class UpDownButtons;
} // namespace platform

namespace scale {
class SlideRuleWidget;
}

// A frame window of a fixed size (platform::FixedSizeWindow); closing it ends the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Places the window in the middle of its screen, now and whenever it is shown.
    void centerOnScreen();

    // Where the side dialogs the tool bar opens come from: each call gives the same dialog, made at the
    // first call. Set once the window set exists; until then there is none.
    struct DialogSource {
        std::function<OrificeDialog*()> orifice = [] { return static_cast<OrificeDialog*>(nullptr); };
        std::function<LoadUnitDialog*()> loadUnits = [] { return static_cast<LoadUnitDialog*>(nullptr); };
        std::function<LanguageDialog*()> language = [] { return static_cast<LanguageDialog*>(nullptr); };
    };
    void setDialogs(DialogSource dialogs);
    // The orifice dialog takes the flow and diameter this window shows, in its flow unit, when it is shown.
    void letOrificeDialogRead(OrificeDialog* dialog);

    // Read-only views of what no control shows at full precision: the flow state (the boxes show rounded
    // texts), the flow unit in force and the hairline's column. Tests and benchmarks check against them.
    const hydraulics::FlowState& flowState() const { return flowState_; }
    hydraulics::FlowUnit flowUnit() const { return flowUnit_; }
    int hairlineX() const;
    bool dragging() const;

    // The key of every command of the window, each with the control it clicks or focuses.
    QList<platform::KeyCommand> keyCommands() const;

    // Puts a flow state no input reaches (a velocity set directly) on the rule in the given flow unit and
    // redraws scales, hairline and readouts. A program step for tests and benchmarks only.
    void showFlowState(const hydraulics::FlowState& state, hydraulics::FlowUnit unit);

    // The controls, in layout order; each keeps its short control name as objectName (in comments).
    struct Ui {
        QLineEdit* flowEdit = nullptr;                           // EQ
        QLabel* flowLabel = nullptr;                             // Label1
        QLineEdit* diameterEdit = nullptr;                       // ED
        QLabel* diameterLabel = nullptr;                         // Label2
        QLabel* roughnessLabel = nullptr;                        // Label3
        QLabel* viscosityLabel = nullptr;                        // Label4
        QLineEdit* viscosityEdit = nullptr;                      // Eny
        QLabel* referenceLengthLabel = nullptr;                  // Label5
        QLabel* headLossReadout = nullptr;                       // LbDh
        QLabel* velocityLabel = nullptr;                         // Label6
        QLabel* velocityReadout = nullptr;                       // Lbv
        QLabel* headLossLabel = nullptr;                         // Label7
        platform::UpDownButtons* roughnessSpin = nullptr;        // SpinButton1
        QLabel* roughnessReadout = nullptr;                      // Lbk
        platform::LineFrame* roughnessBevel = nullptr;           // Bevel1
        platform::LineFrame* roughnessFrame = nullptr;           // Shape1
        QLabel* diameterUnit = nullptr;                          // Label8
        QLabel* velocityUnit = nullptr;                          // Label10
        QLabel* headLossUnit = nullptr;                          // Label11
        QLabel* viscosityUnit = nullptr;                         // Label12
        scale::SlideRuleWidget* slideRule = nullptr;             // PaintBox2 over PaintBox1
        platform::StatusHeader* statusHeader = nullptr;          // Header1
        platform::ToggleButton* unitToggle = nullptr;            // Btn1
        platform::LineFrame* unitToggleFrame = nullptr;          // Shape2
        QWidget* toolBar = nullptr;                              // Panel1
        platform::GlyphButton* exitButton = nullptr;             // BtnExit
        platform::GlyphButton* openPartialFlowsButton = nullptr; // BtnMulti
        platform::GlyphButton* helpButton = nullptr;             // BtnHelp
        // Bevel3 with the buttons A … L, Label9 and the close arrow SpeedButton1.
        PartialFlowBar* partialFlowBar = nullptr;
        LossCoefficientPanel* zetaPanel = nullptr;            // Panel2, with Label15, Label13, Label14
        QLineEdit* zetaEdit = nullptr;                        // EZeta, the panel's
        QLineEdit* lengthEdit = nullptr;                      // ELaen, the panel's
        platform::GlyphButton* openZetaPanelButton = nullptr; // BtnZeta
        platform::LineFrame* scaleBevel = nullptr;            // Bevel2
        platform::GlyphButton* orificeButton = nullptr;       // BtnBlende
        platform::GlyphButton* loadUnitButton = nullptr;      // BtnBW
        QLabel* thumbPicture = nullptr;                       // Image1
        platform::GlyphButton* languageButton = nullptr;      // SpeedButton3
    };

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Creation.
    void initialiseState();
    void createControls();
    void createToolBar();
    void createInputs();
    void createScaleArea();
    void connectHandlers();

    // Texts and keys: the keys once, the texts at creation and at every language change.
    void installKeys();
    void writeTexts();

    // Inputs.
    QChar filterInputKey(QWidget* sender, QChar key);
    void enterInput(QWidget* sender);
    bool leaveInput(QWidget* sender); // false when the exit was rejected
    QWidget* markOf(QWidget* input) const;
    QLineEdit* boxAtFault() const;
    void focusBoxAtFault(QWidget* sender, QLineEdit* fault);
    // The message of an input below its bound: a box left too small, or a partial flow that would be.
    static void showInputTooSmall();
    void smootherRoughness();
    void rougherRoughness();
    void toggleFlowUnit();

    // Tool bar, panels and dialogs.
    void showHelp();
    void openLanguageDialog();
    void openOrificeDialog();
    void openLoadUnitDialog();
    void openPartialFlows();
    void closePartialFlows();
    void takePartialFlow(int numerator, int denominator);
    void openZetaPanel();
    void closeZetaPanel();
    void returnFromDialog();
    void handFocusToFlowBox();
    void placeHeader();
    void setWindowHeight(int height);
    QString calculationText() const;

    // The rule and the readouts. The rule only draws; after each change of the flow state the readouts
    // are written once, by the handler that made the change.
    bool updateFromFlow();
    void redrawScales();
    void writeReadouts();
    void showReynoldsWarning(std::optional<double> reynolds);
    void startDrag();
    void dragTo(float velocity, int x);
    void endDrag();

    // A key or button that leaves the input in progress gives the focus to the tool bar (the exit runs)
    // and then back to a control the user sees: the control left, or the flow box when it is gone or
    // there was none. A rejected exit has put the focus into the box at fault; it stays there.
    QWidget* leaveInputInProgress();
    void returnFocus(QWidget* left);

    // The new results spoken once the event that changed them is over, after the focus speech: velocity
    // and head loss with captions and units, and the warning when there is one.
    void announceResults();
    QString resultsText() const;

    void stepRule(float velocity, int x);
    void writeRuleReading();

    platform::FixedSizeWindow* fixedSize_;
    Ui ui_;
    hydraulics::FlowState flowState_;
    hydraulics::FlowUnit flowUnit_ = hydraulics::FlowUnit::CubicMetresPerHour;
    QStringList roughnessTexts_;
    int fullHeight_ = 0;
    platform::FocusTracker* focus_ = nullptr;
    DialogSource dialogs_;
    QPointer<QWidget> leftByDrag_; // the control the focus returns to when the drag ends
    bool resultsPending_ = false;
};
