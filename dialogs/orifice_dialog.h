// The orifice dialog: sizes a throttling orifice plate for a wanted head loss. The user gives the flow,
// the pipe's inner diameter and the head loss; leaving any of the three boxes computes the loss
// coefficient and the bore and draws a dimensioned sketch. The main window opens it modally and takes
// the loss coefficient and the diameter over as texts.
#pragma once

#include "platform/form.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace platform {
class FocusTracker;
class PaintBox;
class SpeedButton;
class StaticText;
} // namespace platform

// What the dialog starts from each time it is shown: the flow and the pipe diameter as the main window
// shows them, with the flow's unit.
struct OrificeDialogInputs {
    QString flowText;
    QString diameterText;
    bool unitsM3h = true; // false: the flow is in l/s and the dialog converts it to m³/h
};

// What the dialog hands over when it closes: the loss coefficient as its readout shows it ("0" when there
// is no valid result) and the pipe diameter as its box holds it.
struct OrificeDialogResult {
    QString zetaText;
    QString diameterText;
};

class OrificeDialog : public platform::Form {
    Q_OBJECT
public:
    explicit OrificeDialog(QWidget* parent);

    // Where the dialog reads its inputs from each time it is shown; without a source it keeps its boxes.
    void setInputSource(std::function<OrificeDialogInputs()> source);
    OrificeDialogResult result() const;

    // Controls, in layout order.
    QLineEdit* EFStrom = nullptr;           // Q in m³/h
    QLineEdit* EDurchm = nullptr;           // D in mm
    QLineEdit* EDH = nullptr;               // Δh in m
    platform::StaticText* STD = nullptr;    // the bore
    platform::StaticText* STzeta = nullptr; // ζ
    platform::PaintBox* PaintBox1 = nullptr;
    QLabel* LbFStrom = nullptr;
    QLabel* LbDurchm = nullptr;
    QLabel* LbDH = nullptr;
    QLabel* LbBlende = nullptr;
    QLabel* LbZeta = nullptr;
    platform::SpeedButton* SpeedButton1 = nullptr; // close
    platform::SpeedButton* SpeedButton2 = nullptr; // reset the inputs

    // The dialog's state: the inputs as last read and the last result. It survives between showings.
    float OrificeFlow = 0;       // m³/h
    float OrificeDiameter = 0;   // mm
    float OrificeHeadLoss = 0;   // m
    float OrificeZeta = 0;       // referred to the pipe's mean velocity
    double OrificeStartBore = 0; // mm
    float OrificeBore = 0;       // mm

    // Handlers.
    void FormShow();
    void EditEnter(QWidget* sender);
    void EditExit(QWidget* sender);
    QChar FormKeyPress(QWidget* sender, QChar key);
    void SpeedButton1Click();
    void SpeedButton2Click();

    // Routines.
    void ClearOrificeResult(bool showMessage);
    float ComputeOrificeBore() const;
    void DrawOrificeSketch(float bore, float diameter);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool inputsAsRead() const;
    void createControls();
    void connectHandlers();
    QLineEdit* makeEdit(const char* name, int y);
    QLabel* makeLabel(const char* name, int tag, int y);
    platform::StaticText* makeReadout(const char* name, int y, const QString& text);
    platform::SpeedButton* makeSpeedButton(const char* name, int tag, int x);
    void clearSketch();

    std::function<OrificeDialogInputs()> InputSource;
    platform::FocusTracker* Focus = nullptr;
};
