/*
 * Builds the partial-flow bar from the partial-flow table: a raised frame, one checkable glyph
 * button per row in an exclusive group, the caption and the close arrow. Clicking a row's button
 * emits fractionChosen with that row's numerator and denominator, and the arrow emits
 * closeRequested. The owner puts a button down without a report through setDownSilently or
 * pressWhole, enables the arrow with setClosable and hides the controls from assistive technology
 * with setHeard.
 */
#include "app/partial_flow_bar.h"

#include "app/partial_flows.h"
#include "i18n/tags.h"
#include "platform/accessible.h"
#include "platform/controls.h"
#include "platform/glyph_button.h"
#include "platform/glyphs.h"
#include "platform/line_frame.h"

#include <QButtonGroup>
#include <QLabel>

#include <vector>

namespace {

// The bar's place in the main window; the table's places are the window's columns and the buttons' row.
constexpr QRect BarPlace(0, 194, 552, 24);
// Places inside the bar are window places less the bar's top: window y 196 gives 196 − 194 = 2.
constexpr int ButtonTop = 196 - 194;

} // namespace

PartialFlowBar::PartialFlowBar(QWidget* parent) : QWidget(parent)
{
    setGeometry(BarPlace);
    bevel_ = platform::MakeLineFrame(this, "Bevel3", QFrame::Panel | QFrame::Raised,
                                     QRect(0, 0, BarPlace.width(), BarPlace.height()));
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    // Made from the left end of the bar, the smallest fraction first, so that Tab walks the bar left to
    // right.
    for (std::size_t i = partial_flows::Table.size(); i-- > 0;) {
        const partial_flows::PartialFlow& part = partial_flows::Table[i];
        std::vector<platform::glyphs::FractionCell> cells;
        for (int c = 0; c < part.cellCount; ++c)
            cells.push_back({QString::fromUtf8(part.cells[c].text), part.cells[c].ground});
        const QRect place(part.x, ButtonTop, part.width, 20);
        platform::GlyphButton* button = platform::MakeGlyphButton(this, part.name, 0, place);
        button->setCheckable(true);
        button->setGlyph(platform::glyphs::Fractions(cells, part.imageWidth), 4);
        group_->addButton(button);
        // Stored at its table index, not in the order it was made, so button(row) and
        // setDownSilently(row) match the table's rows.
        buttons_[i] = button;
        connect(button, &QToolButton::clicked, this,
                [this, &part] { emit fractionChosen(part.numerator, part.denominator); });
    }
    // This runs only once all twelve buttons are grouped, and silently, so the bar starts with the
    // whole flow down and reports no fraction.
    pressWhole();
    caption_ = platform::MakeLabel(this, "Label9", Tag::PartialFlowLabel, QPoint(359, 199 - 194));
    closeButton_ = platform::MakeGlyphButton(this, "SpeedButton1", 0, QRect(534, ButtonTop, 16, 16));
    closeButton_->setGlyph(platform::glyphs::UpArrow(), 1);
    closeButton_->setEnabled(false);
    connect(closeButton_, &QToolButton::clicked, this, &PartialFlowBar::closeRequested);
}

void PartialFlowBar::setDownSilently(std::size_t row)
{
    buttons_[row]->setDownSilently();
}

void PartialFlowBar::pressWhole()
{
    setDownSilently(partial_flows::Whole);
}

void PartialFlowBar::setClosable(bool closable)
{
    closeButton_->setEnabled(closable);
}

void PartialFlowBar::setHeard(bool heard)
{
    for (QWidget* control : buttons_)
        platform::SetShowing(control, heard);
    platform::SetShowing(closeButton_, heard);
    platform::SetShowing(caption_, heard);
}
