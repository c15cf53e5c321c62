// The load-unit dialog: the water demand of dwellings from the fixtures that one dwelling has, by load
// units. The user sets the count of each fixture kind (or picks the flat or house preset) and the number
// of dwellings; the dialog shows the load units of one dwelling and the demand in l/s and m³/h, which the
// main window takes over when the dialog is closed.
#pragma once

#include "dialogs/load_unit_dialog_calc.h"
#include "platform/form.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;

namespace platform {
class SpeedButton;
class StaticText;
class StringGrid;
} // namespace platform

// The demand the dialog shows, in both units, as its readouts write it ("0" for no demand, "---" for none
// that can be computed).
struct LoadUnitDemand {
    QString litresPerSecond;
    QString cubicMetresPerHour;
};

class LoadUnitDialog : public platform::Form {
    Q_OBJECT
public:
    explicit LoadUnitDialog(QWidget* parent);

    LoadUnitDemand demand() const;

    // Controls, in layout order.
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label3 = nullptr;
    platform::StringGrid* StringGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Einheiten = nullptr;
    QLabel* Label2 = nullptr;
    platform::StaticText* L_S = nullptr;
    QLabel* Label4 = nullptr;
    platform::StaticText* m3_h = nullptr;
    QLabel* Label5 = nullptr;
    platform::SpeedButton* BtnClose = nullptr;

    // Default counts of the two dwelling types, and the load units of one dwelling.
    loadunits::CountTable DefaultCounts{};
    float LoadUnitSum = 0;

    // Handlers.
    void FormCreate();
    void FormShow();
    void ComboBox1Change();
    void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
    void StringGrid1SetEditText(int ACol, int ARow, const QString& Value);
    void EinheitenChange();
    QChar FormKeyPress(QChar Key);
    void BtnCloseClick();

    // Routines.
    void LoadDefaultCounts(std::uint8_t type);
    void RecalcLoadGrid(int col, int row);
    void CalcDemand();

    // Writes the grid's headings, sum label, fixture names and load values in the language in force;
    // counts, totals and the sum are left as they are. The last step of applying a language.
    void WriteFixtureTexts();

private:
    void createControls();
    void connectHandlers();
    QLabel* makeLabel(const char* name, int tag, int x, int y);
};
