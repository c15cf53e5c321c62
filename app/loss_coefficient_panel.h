// The loss-coefficient panel over the left of the tool bar's row: the sum of the local loss coefficients ζ
// and the pipe length, each with its caption, and the arrow that closes the panel. Hidden until opened.
// The two boxes are inputs of the main window, which reads them at every exit; the panel owns them and
// their texts at rest.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace platform {
class GlyphButton;
}

// A plain container on the button face, without lines of its own.
class LossCoefficientPanel : public QWidget {
    Q_OBJECT
public:
    explicit LossCoefficientPanel(QWidget* parent = nullptr);

    // The texts of a closed panel: no loss coefficients, 100 m of pipe.
    void resetValues();

    QLineEdit* zetaEdit() const { return zetaEdit_; }
    QLineEdit* lengthEdit() const { return lengthEdit_; }
    QLabel* zetaLabel() const { return zetaLabel_; }
    QLabel* lengthLabel() const { return lengthLabel_; }
    QLabel* lengthUnit() const { return lengthUnit_; }
    platform::GlyphButton* closeButton() const { return closeButton_; }

signals:
    void closeRequested();

private:
    QLabel* zetaLabel_ = nullptr;                  // Label15
    QLineEdit* zetaEdit_ = nullptr;                // EZeta
    QLabel* lengthLabel_ = nullptr;                // Label13
    QLineEdit* lengthEdit_ = nullptr;              // ELaen
    QLabel* lengthUnit_ = nullptr;                 // Label14
    platform::GlyphButton* closeButton_ = nullptr; // SpeedButton2
};
