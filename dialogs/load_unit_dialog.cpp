#include "dialogs/load_unit_dialog.h"

#include "i18n/calculation_text.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "i18n/text_table.h"
#include "platform/accessible.h"
#include "platform/controls.h"
#include "platform/copy_command.h"
#include "platform/editable_grid.h"
#include "platform/fonts.h"
#include "platform/glyph_button.h"
#include "platform/glyphs.h"
#include "platform/guard.h"
#include "platform/key_filter.h"
#include "platform/number_readout.h"
#include "platform/number_text.h"
#include "platform/tag.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int GridColumns = 4;
constexpr int GridRows = loadunits::FixtureCount + 1; // the fixtures, then the sum
constexpr int SumRow = GridRows - 1;

// The grid row of fixture row 1..16 of the fixture table.
constexpr int GridRowOf(int fixtureRow)
{
    return fixtureRow - 1;
}

} // namespace

LoadUnitDialog::LoadUnitDialog(QWidget* parent) : platform::FixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("FBelW"));
    platform::SetTag(this, Tag::LoadUnitDialog);
    setClientSize(275, 384);
    setFont(platform::ShellDlgFont(11));
    createControls();
    connectHandlers();
    setUpGrid();
    platform::AssignKeys(keyCommands());
    writeTexts(); // made after a language was applied, the dialog shows that language from the start
}

QList<platform::KeyCommand> LoadUnitDialog::keyCommands() const
{
    return {{ui_.closeButton, QKeySequence(QStringLiteral("F5"))}};
}

void LoadUnitDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        writeTexts();
    platform::FixedSizeDialog::changeEvent(event);
}

// The texts of the tagged controls and of the grid, then what a screen reader hears: the grid, the preset
// list and the dwellings box by their captions, a demand readout as its caption, what it shows and its unit;
// the results' hint says how to copy the calculation.
void LoadUnitDialog::writeTexts()
{
    i18n::WriteTaggedTexts(this);
    if (i18n::LanguageBase() != 0)
        writeFixtureTexts();
    platform::NameButtonsByCaptionOrHint(this);
    platform::NameInputs({
        {ui_.loadUnitGrid, ui_.gridHeading, {}},
        {ui_.dwellingTypeList, ui_.gridHeading, {}},
        {ui_.dwellingCountEdit, ui_.dwellingCountLabel, {}},
    });
    using Kind = platform::AccessibleKind;
    platform::Describe(ui_.litresPerSecondReadout,
                       {Kind::Readout, ui_.demandLabel, nullptr, {ui_.litresPerSecondUnit}});
    platform::Describe(ui_.cubicMetresPerHourReadout,
                       {Kind::Readout, ui_.demandLabel, nullptr, {ui_.cubicMetresPerHourUnit}});
    for (QWidget* result : {ui_.litresPerSecondReadout, ui_.cubicMetresPerHourReadout})
        result->setToolTip(i18n::CopyCalculationHint());
    platform::DescribeByKeys(keyCommands());
}

void LoadUnitDialog::createControls()
{
    ui_.dwellingTypeList = new QComboBox(this);
    ui_.dwellingTypeList->setObjectName(QStringLiteral("ComboBox1"));
    platform::SetTag(ui_.dwellingTypeList, Tag::DwellingTypeBox);
    // Wider than laid out (98 from x = 168), so that "Single Fam. House" fits: it starts where the German
    // grid heading beside it ends and ends with the grid below it.
    ui_.dwellingTypeList->setGeometry(152, 1, 8 + loadunits::GridWidth - 152, 21);
    ui_.dwellingTypeList->setMaxVisibleItems(2);

    ui_.gridHeading = platform::MakeLabel(this, "Label3", Tag::LoadUnitsPerDwellingLabel, QPoint(8, 7));

    ui_.loadUnitGrid = new platform::EditableGrid(GridRows, GridColumns, this);
    ui_.loadUnitGrid->setObjectName(QStringLiteral("StringGrid1"));
    ui_.loadUnitGrid->setGeometry(8, 24, loadunits::GridWidth, 291);

    ui_.dwellingCountLabel = platform::MakeLabel(this, "Label1", Tag::DwellingsLabel, QPoint(15, 330));
    ui_.dwellingCountEdit = platform::MakeEdit(this, "Einheiten", {96, 328, 52, 21}, QStringLiteral("1"));

    ui_.demandLabel = platform::MakeLabel(this, "Label2", Tag::DemandLabel, QPoint(16, 361));
    ui_.litresPerSecondReadout = platform::MakeReadout(this, "L_S", {96, 360, 40, 17}, QStringLiteral("0"));
    ui_.litresPerSecondUnit = platform::MakeLabel(this, "Label4", Tag::FlowUnitLitres, QPoint(141, 361));
    ui_.cubicMetresPerHourReadout =
        platform::MakeReadout(this, "m3_h", {169, 360, 40, 17}, QStringLiteral("0"));
    ui_.cubicMetresPerHourUnit = platform::MakeLabel(this, "Label5", Tag::FlowUnitM3h, QPoint(214, 361));

    ui_.closeButton =
        platform::MakeGlyphButton(this, "BtnClose", Tag::LoadUnitCloseButton, {248, 357, 20, 20});
    ui_.closeButton->setGlyph(platform::glyphs::Door(), 2);

    setTabOrder(ui_.dwellingTypeList, ui_.loadUnitGrid);
    setTabOrder(ui_.loadUnitGrid, ui_.dwellingCountEdit);
}

void LoadUnitDialog::connectHandlers()
{
    using platform::Guarded;
    connect(this, &platform::FixedSizeDialog::shown, this, [this] { Guarded([this] { onShown(); }); });
    // activated: only a pick by the user, not the selection set by onShown or by a language switch.
    connect(ui_.dwellingTypeList, &QComboBox::activated, this,
            [this] { Guarded([this] { onDwellingTypeChosen(); }); });
    ui_.loadUnitGrid->setCellFilter([this](int row, int column) {
        bool canSelect = true;
        Guarded([&] { canSelect = canSelectCell(row, column); });
        return canSelect;
    });
    connect(ui_.loadUnitGrid, &platform::EditableGrid::cellEdited, this,
            [this](int row, int column) { Guarded([&] { onCellEdited(row, column); }); });
    connect(ui_.dwellingCountEdit, &QLineEdit::textChanged, this,
            [this] { Guarded([this] { onDwellingCountChanged(); }); });
    connect(ui_.closeButton, &QToolButton::clicked, this, [this] { Guarded([this] { close(); }); });
    // Key preview: the dialog sees every typed character first, the grid's cell editor included.
    new platform::KeyFilter(
        this,
        [this](QWidget*, QChar key) {
            QChar out;
            Guarded([&] { out = filterKey(key); });
            return out;
        },
        platform::KeyScope::WholeWindow);
    platform::InstallCopyCommand(
        this, [this] { return calculationText(); },
        [] { return i18n::LoadText(i18n::LanguageBase() + TextId::CalculationCopied); });
}

void LoadUnitDialog::setUpGrid()
{
    // The rows share the grid's height with the row of headings.
    ui_.loadUnitGrid->setCellHeight(loadunits::DefaultRowHeight(ui_.loadUnitGrid->height(), GridRows + 1));
    // A number longer than its column shows as "---".
    for (int c = 0; c < GridColumns; ++c)
        ui_.loadUnitGrid->setCellWidth(c, loadunits::ColumnWidths[c]);
    for (int c : {0, 2, 3})
        ui_.loadUnitGrid->setNumberColumn(c);
}

void LoadUnitDialog::onShown()
{
    ui_.dwellingTypeList->setCurrentIndex(0); // no activated signal: the preset is loaded below
    loadDefaultCounts(loadunits::Flat);
}

void LoadUnitDialog::onDwellingTypeChosen()
{
    loadDefaultCounts(static_cast<std::uint8_t>(ui_.dwellingTypeList->currentIndex() + 1));
}

void LoadUnitDialog::loadDefaultCounts(std::uint8_t type)
{
    if (type < loadunits::Flat || type > loadunits::House)
        return;
    for (int r = 1; r <= loadunits::FixtureCount; ++r)
        ui_.loadUnitGrid->setCellText(GridRowOf(r), 0, QString::number(defaultCounts_[type - 1][r - 1]));
    recalcGrid(GridRowOf(1), 0);
}

bool LoadUnitDialog::canSelectCell(int /*row*/, int column) const
{
    return column == 0;
}

// A screen reader hears what a new count changed: its fixture's total, the sum and the demand
// ("ges. 2, Summe 4,5, Wasserbedarf 0,599 l/s 2,16 m³/h").
void LoadUnitDialog::onCellEdited(int row, int column)
{
    if (!recalcGrid(row, column))
        return;
    const platform::EditableGrid* grid = ui_.loadUnitGrid;
    platform::Announce(this, grid->heading(3) + u' ' + grid->shownText(row, 3) + QStringLiteral(", ") +
                                 grid->cellText(SumRow, 1) + u' ' + grid->shownText(SumRow, 3) +
                                 QStringLiteral(", ") + demandHeard());
}

bool LoadUnitDialog::recalcGrid(int row, int column)
{
    platform::EditableGrid* grid = ui_.loadUnitGrid;
    // A count being edited that is empty stops here: the totals keep their old values until the next change.
    if (grid->cellText(row, column).isEmpty())
        return false;
    loadUnitSum_ = 0;
    for (int r = 0; r < SumRow; ++r) {
        if (grid->cellText(r, 0).isEmpty())
            grid->setCellText(r, 0, QStringLiteral("0"));
        grid->setCellText(r, 3, loadunits::RowTotalText(grid->cellText(r, 0), grid->cellText(r, 2)));
        // Summed from the totals as written, so the sum always agrees with the column above it.
        loadUnitSum_ = loadunits::AddLoadUnits(loadUnitSum_, grid->cellText(r, 3));
    }
    grid->setCellText(SumRow, 3, numtext::FormatShortest(loadUnitSum_));
    calcDemand();
    return true;
}

void LoadUnitDialog::onDwellingCountChanged()
{
    if (ui_.dwellingCountEdit->text().isEmpty()) {
        ui_.dwellingCountEdit->setText(QStringLiteral("0")); // runs this handler once more
        ui_.dwellingCountEdit->selectAll();                  // so that the next digit typed replaces it
        return;
    }
    calcDemand();
    platform::Announce(this, demandHeard());
}

// The demand as a screen reader hears it, both readouts after their caption: "Wasserbedarf 0,599 l/s 2,16
// m³/h".
QString LoadUnitDialog::demandHeard() const
{
    return platform::DescribedName(ui_.litresPerSecondReadout) + u' ' +
           platform::DescribedValue(ui_.cubicMetresPerHourReadout);
}

void LoadUnitDialog::calcDemand()
{
    ui_.litresPerSecondReadout->setText(
        loadunits::DemandText(loadunits::LitresPerSecond, ui_.dwellingCountEdit->text(), loadUnitSum_));
    ui_.cubicMetresPerHourReadout->setText(
        loadunits::DemandText(loadunits::CubicMetresPerHour, ui_.dwellingCountEdit->text(), loadUnitSum_));
}

QChar LoadUnitDialog::filterKey(QChar key) const
{
    // Counts and dwellings are whole numbers: digits, Backspace and Tab only.
    if (key == QChar(8) || key == QChar(9) || (key >= u'0' && key <= u'9'))
        return key;
    return QChar();
}

// The preset, every counted fixture, the sum, the dwellings and the demand as the dialog shows them; the
// counts as typed and the fixtures' names whole.
QString LoadUnitDialog::calculationText() const
{
    const platform::EditableGrid* grid = ui_.loadUnitGrid;
    i18n::LoadUnitFigures figures;
    figures.dwellingType = ui_.dwellingTypeList->currentText();
    figures.loadValueHeading = grid->heading(2);
    figures.totalHeading = grid->heading(3);
    for (int r = 0; r < SumRow; ++r)
        figures.fixtures.append(
            {grid->cellText(r, 0), grid->cellText(r, 1), grid->shownText(r, 2), grid->shownText(r, 3)});
    figures.sumLabel = grid->cellText(SumRow, 1);
    figures.sum = grid->shownText(SumRow, 3);
    figures.dwellings = ui_.dwellingCountEdit->text();
    figures.litresPerSecond = ui_.litresPerSecondReadout->shownText();
    figures.cubicMetresPerHour = ui_.cubicMetresPerHourReadout->shownText();
    return i18n::LoadUnitCalculation(figures, i18n::LanguageBase());
}

LoadUnitDemand LoadUnitDialog::demand() const
{
    return {ui_.litresPerSecondReadout->text(), ui_.cubicMetresPerHourReadout->text()};
}

void LoadUnitDialog::writeFixtureTexts()
{
    platform::EditableGrid* grid = ui_.loadUnitGrid;
    const int base = i18n::LanguageBase();
    for (int c = 0; c < GridColumns; ++c)
        grid->setHeading(c, i18n::LoadText(base + loadunits::HeadingOffset + c));
    // Each row's heading is its fixture's name (the sum row's its label), so that a screen reader names the
    // fixture a count belongs to.
    const QString sumLabel = i18n::LoadText(base + loadunits::SumLabelOffset);
    grid->setCellText(SumRow, 1, sumLabel);
    grid->setRowHeading(SumRow, sumLabel);
    for (int r = 1; r <= loadunits::FixtureCount; ++r) {
        const QString name = i18n::LoadText(base + loadunits::Fixtures()[r - 1].nameOffset);
        grid->setCellText(GridRowOf(r), 1, name);
        grid->setRowHeading(GridRowOf(r), name);
        grid->setCellText(GridRowOf(r), 2, loadunits::LoadValueText(r));
    }
}
