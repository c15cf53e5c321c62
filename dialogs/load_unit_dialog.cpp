#include "dialogs/load_unit_dialog.h"

#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "platform/fonts.h"
#include "platform/glyphs.h"
#include "platform/guard.h"
#include "platform/key_filter.h"
#include "platform/number_text.h"
#include "platform/speed_button.h"
#include "platform/static_text.h"
#include "platform/string_grid.h"
#include "platform/tag.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int GridColumns = 4;
constexpr int GridRows = 18; // heading, sixteen fixtures, sum

} // namespace

LoadUnitDialog::LoadUnitDialog(QWidget* parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FBelW"));
    platform::SetTag(this, Tag::LoadUnitDialog);
    setClientSize(275, 384);
    setFont(platform::ShellDlgFont(11));
    createControls();
    connectHandlers();
    FormCreate();
}

QLabel* LoadUnitDialog::makeLabel(const char* name, int tag, int x, int y)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    platform::SetTag(label, tag);
    label->move(x, y);
    label->setProperty("AutoSize", true); // grows with its caption
    label->adjustSize();
    return label;
}

void LoadUnitDialog::createControls()
{
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    platform::SetTag(ComboBox1, Tag::DwellingTypeBox);
    // Wider than laid out (98 from x = 168), so that "Single Fam. House" fits; it ends where the
    // German grid heading beside it leaves room and stays inside the window.
    ComboBox1->setGeometry(154, 1, 118, 21);
    ComboBox1->setMaxVisibleItems(2);

    Label3 = makeLabel("Label3", Tag::LoadUnitsPerDwellingLabel, 8, 7);

    StringGrid1 = new platform::StringGrid(GridColumns, GridRows, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 24, 258, 291);

    Label1 = makeLabel("Label1", Tag::DwellingsLabel, 15, 330);
    Einheiten = new QLineEdit(QStringLiteral("1"), this);
    Einheiten->setObjectName(QStringLiteral("Einheiten"));
    Einheiten->setGeometry(96, 328, 52, 21);

    Label2 = makeLabel("Label2", Tag::DemandLabel, 16, 361);
    L_S = new platform::StaticText(this);
    L_S->setObjectName(QStringLiteral("L_S"));
    L_S->setGeometry(96, 360, 40, 17);
    L_S->setText(QStringLiteral("0"));
    Label4 = makeLabel("Label4", Tag::FlowUnitLitres, 141, 361);
    m3_h = new platform::StaticText(this);
    m3_h->setObjectName(QStringLiteral("m3_h"));
    m3_h->setGeometry(169, 360, 40, 17);
    m3_h->setText(QStringLiteral("0"));
    Label5 = makeLabel("Label5", Tag::FlowUnitM3h, 214, 361);

    BtnClose = new platform::SpeedButton(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    platform::SetTag(BtnClose, Tag::LoadUnitCloseButton);
    BtnClose->setGeometry(248, 357, 20, 20);
    BtnClose->setGlyph(glyphs::Door(), 2);

    setTabOrder(ComboBox1, StringGrid1);
    setTabOrder(StringGrid1, Einheiten);
}

void LoadUnitDialog::connectHandlers()
{
    using platform::Guarded;
    connect(this, &platform::Form::shown, this, [this] { Guarded([this] { FormShow(); }); });
    // activated: only a pick by the user, not the selection set by FormShow or by a language switch.
    connect(ComboBox1, &QComboBox::activated, this, [this] { Guarded([this] { ComboBox1Change(); }); });
    StringGrid1->setSelectCellHook([this](int col, int row, bool& canSelect) {
        Guarded([&] { StringGrid1SelectCell(col, row, canSelect); });
    });
    connect(StringGrid1, &platform::StringGrid::setEditText, this, [this](int col, int row, const QString& value) {
        Guarded([&] { StringGrid1SetEditText(col, row, value); });
    });
    connect(Einheiten, &QLineEdit::textChanged, this, [this] { Guarded([this] { EinheitenChange(); }); });
    connect(BtnClose, &QToolButton::clicked, this, [this] { Guarded([this] { BtnCloseClick(); }); });
    // Key preview: the dialog sees every typed character first, the grid's cell editor included.
    new platform::KeyFilter(
        this,
        [this](QWidget*, QChar key) {
            QChar out;
            Guarded([&] { out = FormKeyPress(key); });
            return out;
        },
        true);
}

void LoadUnitDialog::FormCreate()
{
    StringGrid1->setDefaultRowHeight(loadunits::DefaultRowHeight(StringGrid1->height(), GridRows));
    // The count, load-value and total columns hold their headings in every language and the totals of up
    // to 9999,75 load units whole; the fixture names give up the width (the laid-out split of 12, 64, 12
    // and 12 % cut "Quant." and totals such as 405,75). A longer number shows as "---".
    const std::array<int, GridColumns> widths{35, 144, 29, 42};
    for (int c = 0; c < GridColumns; ++c)
        StringGrid1->setColWidth(c, widths[c]);
    for (int c : {0, 2, 3})
        StringGrid1->setNumberColumn(c);
    DefaultCounts = loadunits::MakeDefaultCounts();
}

void LoadUnitDialog::FormShow()
{
    ComboBox1->setCurrentIndex(0); // no activated signal: the preset is loaded below
    LoadDefaultCounts(loadunits::Flat);
}

void LoadUnitDialog::ComboBox1Change()
{
    LoadDefaultCounts(static_cast<std::uint8_t>(ComboBox1->currentIndex() + 1));
}

void LoadUnitDialog::LoadDefaultCounts(std::uint8_t type)
{
    if (type < loadunits::Flat || type > loadunits::House)
        return;
    for (int r = 1; r <= loadunits::FixtureCount; ++r)
        StringGrid1->setCell(0, r, QString::number(DefaultCounts[type - 1][r - 1]));
    RecalcLoadGrid(0, 1);
}

void LoadUnitDialog::StringGrid1SelectCell(int ACol, int /*ARow*/, bool& CanSelect)
{
    CanSelect = ACol == 0;
}

void LoadUnitDialog::StringGrid1SetEditText(int ACol, int ARow, const QString& /*Value*/)
{
    RecalcLoadGrid(ACol, ARow);
}

void LoadUnitDialog::RecalcLoadGrid(int col, int row)
{
    // A count being edited that is empty stops here: the totals keep their old values until the next change.
    if (StringGrid1->cell(col, row).isEmpty())
        return;
    LoadUnitSum = 0;
    const int sumRow = StringGrid1->rowCount() - 1;
    for (int r = 1; r < sumRow; ++r) {
        if (StringGrid1->cell(0, r).isEmpty())
            StringGrid1->setCell(0, r, QStringLiteral("0"));
        StringGrid1->setCell(3, r, loadunits::RowTotalText(StringGrid1->cell(0, r), StringGrid1->cell(2, r)));
        // Summed from the totals as written, so the sum always agrees with the column above it.
        LoadUnitSum = loadunits::AddLoadUnits(LoadUnitSum, StringGrid1->cell(3, r));
    }
    StringGrid1->setCell(3, sumRow, numtext::FormatShortest(LoadUnitSum));
    CalcDemand();
}

void LoadUnitDialog::EinheitenChange()
{
    if (Einheiten->text().isEmpty()) {
        Einheiten->setText(QStringLiteral("0")); // runs this handler once more
        Einheiten->selectAll();                  // so that the next digit typed replaces it
    }
    CalcDemand();
}

void LoadUnitDialog::CalcDemand()
{
    L_S->setText(loadunits::DemandText(loadunits::LitresPerSecond, Einheiten->text(), LoadUnitSum));
    m3_h->setText(loadunits::DemandText(loadunits::CubicMetresPerHour, Einheiten->text(), LoadUnitSum));
}

QChar LoadUnitDialog::FormKeyPress(QChar Key)
{
    // Counts and dwellings are whole numbers: digits, Backspace and Tab only.
    if (Key == QChar(8) || Key == QChar(9) || (Key >= u'0' && Key <= u'9'))
        return Key;
    return QChar();
}

void LoadUnitDialog::BtnCloseClick()
{
    close();
}

LoadUnitDemand LoadUnitDialog::demand() const
{
    return {L_S->text(), m3_h->text()};
}

void LoadUnitDialog::WriteFixtureTexts()
{
    const int base = i18n::LanguageBase();
    for (int c = 0; c < GridColumns; ++c)
        StringGrid1->setCell(c, 0, i18n::LoadText(base + loadunits::HeadingOffset + c));
    StringGrid1->setCell(1, StringGrid1->rowCount() - 1, i18n::LoadText(base + loadunits::SumLabelOffset));
    for (int r = 1; r <= loadunits::FixtureCount; ++r) {
        StringGrid1->setCell(1, r, i18n::LoadText(base + loadunits::Fixtures()[r - 1].nameOffset));
        StringGrid1->setCell(2, r, loadunits::LoadValueText(r));
    }
}
