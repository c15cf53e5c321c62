// The orifice dialog: sizes a throttling orifice plate for a wanted head loss. The user gives the flow,
// the pipe's inner diameter and the head loss; leaving any of the three boxes computes the loss
// coefficient and the bore and draws a dimensioned sketch. The main window opens it modally and takes
// the loss coefficient and the diameter over as texts.
#pragma once

#include "hydraulics/flow_unit.h"
#include "platform/fixed_size_dialog.h"
#include "platform/key_hint.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace platform {
class FocusTracker;
class SketchBox;
class GlyphButton;
class NumberReadout;
} // namespace platform

// What the dialog starts from each time it is shown: the flow and the pipe diameter as the main window
// shows them, with the flow's unit.
struct OrificeDialogInputs {
    QString flowText;
    QString diameterText;
    // In l/s the dialog converts the flow to m³/h.
    hydraulics::FlowUnit flowUnit = hydraulics::FlowUnit::CubicMetresPerHour;
};

// What the dialog hands over when it closes: the loss coefficient as its readout shows it ("0" when there
// is no valid result) and the pipe diameter as its box holds it.
struct OrificeDialogResult {
    QString zetaText;
    QString diameterText;
};

class OrificeDialog : public platform::FixedSizeDialog {
    Q_OBJECT
public:
    explicit OrificeDialog(QWidget* parent);

    // Where the dialog reads its inputs from each time it is shown; without a source it keeps its boxes.
    void setInputSource(std::function<OrificeDialogInputs()> source);
    OrificeDialogResult result() const;

    // The key of every command of the dialog, each with the control it clicks.
    QList<platform::KeyCommand> keyCommands() const;

    // The dialog's state: the inputs as last read and the last result. It survives between showings.
    struct State {
        float flow = 0;       // m³/h
        float diameter = 0;   // mm
        float headLoss = 0;   // m
        float zeta = 0;       // referred to the pipe's mean velocity
        double startBore = 0; // mm
        float bore = 0;       // mm
    };
    // The values at full precision, which the readouts show rounded; read by the tests only.
    const State& state() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Controls, in layout order; the objectName of each in its comment.
    struct Ui {
        QLineEdit* flowEdit = nullptr;                  // EFStrom: Q in m³/h
        QLineEdit* diameterEdit = nullptr;              // EDurchm: D in mm
        QLineEdit* headLossEdit = nullptr;              // EDH: Δh in m
        platform::NumberReadout* boreReadout = nullptr; // STD
        platform::NumberReadout* zetaReadout = nullptr; // STzeta: ζ
        platform::SketchBox* sketchBox = nullptr;       // PaintBox1
        QLabel* flowLabel = nullptr;                    // LbFStrom
        QLabel* diameterLabel = nullptr;                // LbDurchm
        QLabel* headLossLabel = nullptr;                // LbDH
        QLabel* boreLabel = nullptr;                    // LbBlende
        QLabel* zetaLabel = nullptr;                    // LbZeta
        platform::GlyphButton* closeButton = nullptr;   // SpeedButton1
        platform::GlyphButton* resetButton = nullptr;   // SpeedButton2: puts 0 into the inputs
    };

    // Handlers.
    void onShown();
    void enterInput(QWidget* box);
    void leaveInput(QWidget* box);
    QChar filterKey(QChar key) const;
    void resetInputs();

    void clearResult();
    void rejectInputs();
    float computeBore() const;
    void drawSketch(float bore, float diameter);
    void clearSketch();
    bool inputsAsRead() const;
    QString calculationText() const;
    void createControls();
    void connectHandlers();
    void writeTexts();

    Ui ui_;
    State state_;
    std::function<OrificeDialogInputs()> inputSource_;
    platform::FocusTracker* focus_ = nullptr;
};
