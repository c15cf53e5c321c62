// The partial-flow bar below the slide rule: the twelve buttons A … L of the partial-flow table in one
// exclusive group (one of them always down), its caption and the arrow that closes it, on a raised frame.
// It reports the fraction chosen; the owner of the flow state decides whether the flow takes it.
#pragma once

#include <QWidget>

#include <array>
#include <cstddef>

class QButtonGroup;
class QLabel;

namespace platform {
class GlyphButton;
class LineFrame;
} // namespace platform

class PartialFlowBar : public QWidget {
    Q_OBJECT
public:
    // The bar's rows of the partial-flow table, laid out at the table's places.
    explicit PartialFlowBar(QWidget* parent = nullptr);

    // Puts down the button of table row `row` without its click (its fraction is not reported).
    void setDownSilently(std::size_t row);
    // Puts down the whole flow's button without its click.
    void pressWhole();
    // The close arrow can be clicked only while the bar is shown open.
    void setClosable(bool closable);
    // Whether assistive technology hears the bar's controls as showing: not while the window is too short
    // to show the bar, though they stay there (and their keys work).
    void setHeard(bool heard);

    platform::GlyphButton* button(std::size_t row) const { return buttons_[row]; }
    platform::GlyphButton* closeButton() const { return closeButton_; }
    platform::LineFrame* bevel() const { return bevel_; }
    QLabel* caption() const { return caption_; }

signals:
    // A button was clicked: the flow is to become numerator ÷ denominator of the full flow.
    void fractionChosen(int numerator, int denominator);
    void closeRequested();

private:
    platform::LineFrame* bevel_ = nullptr;             // Bevel3
    std::array<platform::GlyphButton*, 12> buttons_{}; // A … L, in the table's order
    QButtonGroup* group_ = nullptr;
    QLabel* caption_ = nullptr;                    // Label9
    platform::GlyphButton* closeButton_ = nullptr; // SpeedButton1
};
