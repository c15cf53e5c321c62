// The load-unit dialog: the water demand of dwellings from the fixtures that one dwelling has, by load
// units. The user sets the count of each fixture kind (or picks the flat or house preset) and the number
// of dwellings; the dialog shows the load units of one dwelling and the demand in l/s and m³/h, which the
// main window takes over when the dialog is closed.
#pragma once

#include "dialogs/load_unit_dialog_calc.h"
#include "platform/fixed_size_dialog.h"
#include "platform/key_hint.h"

#include <QList>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;

namespace platform {
class GlyphButton;
class NumberReadout;
class EditableGrid;
} // namespace platform

// The demand the dialog shows, in both units, as its readouts write it ("0" for no demand, "---" for none
// that can be computed).
struct LoadUnitDemand {
    QString litresPerSecond;
    QString cubicMetresPerHour;
};

class LoadUnitDialog : public platform::FixedSizeDialog {
    Q_OBJECT
public:
    explicit LoadUnitDialog(QWidget* parent);

    LoadUnitDemand demand() const;

    // The key of every command of the dialog, each with the control it clicks.
    QList<platform::KeyCommand> keyCommands() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Controls, in layout order; the objectName of each in its comment.
    struct Ui {
        QComboBox* dwellingTypeList = nullptr;                        // ComboBox1: flat or house preset
        QLabel* gridHeading = nullptr;                                // Label3
        platform::EditableGrid* loadUnitGrid = nullptr;               // StringGrid1
        QLabel* dwellingCountLabel = nullptr;                         // Label1
        QLineEdit* dwellingCountEdit = nullptr;                       // Einheiten
        QLabel* demandLabel = nullptr;                                // Label2
        platform::NumberReadout* litresPerSecondReadout = nullptr;    // L_S
        QLabel* litresPerSecondUnit = nullptr;                        // Label4
        platform::NumberReadout* cubicMetresPerHourReadout = nullptr; // m3_h
        QLabel* cubicMetresPerHourUnit = nullptr;                     // Label5
        platform::GlyphButton* closeButton = nullptr;                 // BtnClose
    };

    // Handlers.
    void onShown();
    void onDwellingTypeChosen();
    bool canSelectCell(int row, int column) const;
    void onCellEdited(int row, int column);
    void onDwellingCountChanged();
    QChar filterKey(QChar key) const;

    void loadDefaultCounts(std::uint8_t type);
    // Recalculates totals, sum and demand from the counts; false when the count (row, column) is empty.
    bool recalcGrid(int row, int column);
    QString demandHeard() const;
    void calcDemand();
    QString calculationText() const;
    void createControls();
    void setUpGrid();
    void connectHandlers();
    void writeTexts();
    // Writes the grid's headings, sum label, fixture names and load values in the language in force;
    // counts, totals and the sum are left as they are.
    void writeFixtureTexts();

    Ui ui_;
    // Default counts of the two dwelling types, and the load units of one dwelling.
    const loadunits::CountTable defaultCounts_ = loadunits::MakeDefaultCounts();
    float loadUnitSum_ = 0;
};
