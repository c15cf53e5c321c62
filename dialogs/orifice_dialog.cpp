#include "dialogs/orifice_dialog.h"

#include "dialogs/orifice_dialog_calc.h"
#include "hydraulics/units.h"
#include "i18n/calculation_text.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "i18n/text_table.h"
#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/copy_command.h"
#include "platform/focus_tracker.h"
#include "platform/fonts.h"
#include "platform/glyph_button.h"
#include "platform/glyphs.h"
#include "platform/guard.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/number_readout.h"
#include "platform/number_text.h"
#include "platform/pixel_canvas.h"
#include "platform/sketch_box.h"
#include "platform/tag.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

OrificeDialog::OrificeDialog(QWidget* parent) : platform::FixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("FBlende"));
    platform::SetTag(this, Tag::OrificeDialog);
    setFont(platform::ShellDlgFont(11));
    setClientSize(250, 123);
    createControls();
    connectHandlers();
    platform::AssignKeys(keyCommands());
    writeTexts(); // made after a language was applied, the dialog shows that language from the start
}

QList<platform::KeyCommand> OrificeDialog::keyCommands() const
{
    return {{ui_.closeButton, QKeySequence(QStringLiteral("F4"))},
            {ui_.resetButton, QKeySequence(QStringLiteral("Ctrl+N"))}};
}

void OrificeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        writeTexts();
    platform::FixedSizeDialog::changeEvent(event);
}

// The texts of the tagged controls, then what a screen reader hears: a box by its caption and unit, a readout
// as its caption, what it shows and its unit; the results' hint says how to copy the calculation. The
// millimetres are the unit the main window shows beside its diameter.
void OrificeDialog::writeTexts()
{
    i18n::WriteTaggedTexts(this);
    platform::NameButtonsByCaptionOrHint(this);
    const QString millimetres = i18n::LoadText(i18n::LanguageBase() + Tag::Millimetres);
    platform::NameInputs({
        {ui_.flowEdit, ui_.flowLabel, {}},
        {ui_.diameterEdit, ui_.diameterLabel, millimetres},
        {ui_.headLossEdit, ui_.headLossLabel, {}},
    });
    using Kind = platform::AccessibleKind;
    platform::Describe(ui_.boreReadout, {Kind::Readout, ui_.boreLabel, nullptr, {}, millimetres});
    platform::Describe(ui_.zetaReadout, {Kind::Readout, ui_.zetaLabel});
    for (QWidget* result : {ui_.boreReadout, ui_.zetaReadout})
        result->setToolTip(i18n::CopyCalculationHint());
    platform::DescribeByKeys(keyCommands());
}

void OrificeDialog::createControls()
{
    // Boxes and readouts in one column at x = 91, their captions left of them at x = 4.
    const auto edit = [this](const char* name, int y) {
        return platform::MakeEdit(this, name, {91, y, 50, 21}, QStringLiteral("0"));
    };
    const auto readout = [this](const char* name, int y, const QString& text) {
        return platform::MakeReadout(this, name, {91, y, 50, 17}, text);
    };
    const auto label = [this](const char* name, int tag, int y) {
        QLabel* caption = platform::MakeLabel(this, name, tag, QPoint(4, y));
        caption->lower(); // painted on the dialog itself, beneath the boxes
        return caption;
    };
    ui_.flowEdit = edit("EFStrom", 4);
    ui_.diameterEdit = edit("EDurchm", 28);
    ui_.headLossEdit = edit("EDH", 52);
    ui_.boreReadout = readout("STD", 77, QString());
    ui_.zetaReadout = readout("STzeta", 100, QStringLiteral("0 "));
    ui_.sketchBox = new platform::SketchBox(this, Qt::white);
    ui_.sketchBox->setObjectName(QStringLiteral("PaintBox1"));
    ui_.sketchBox->setGeometry(149, 22, 96, 96);
    ui_.sketchBox->canvas().setFont(font());
    ui_.flowLabel = label("LbFStrom", Tag::OrificeFlowLabel, 6);
    ui_.diameterLabel = label("LbDurchm", Tag::OrificeDiameterLabel, 30);
    ui_.headLossLabel = label("LbDH", Tag::OrificeHeadLossLabel, 54);
    ui_.boreLabel = label("LbBlende", Tag::OrificeBoreLabel, 78);
    ui_.zetaLabel = label("LbZeta", Tag::OrificeZetaLabel, 102);
    ui_.closeButton =
        platform::MakeGlyphButton(this, "SpeedButton1", Tag::OrificeCloseButton, {227, 0, 20, 20});
    ui_.closeButton->setGlyph(platform::glyphs::Door(), 1);
    ui_.resetButton =
        platform::MakeGlyphButton(this, "SpeedButton2", Tag::OrificeResetButton, {206, 0, 20, 20});
    ui_.resetButton->setGlyph(platform::glyphs::Reset(), 1);
    setTabOrder(ui_.flowEdit, ui_.diameterEdit);
    setTabOrder(ui_.diameterEdit, ui_.headLossEdit);
}

void OrificeDialog::connectHandlers()
{
    auto guard = [](auto handler) { return [handler] { platform::Guarded(handler); }; };
    connect(this, &platform::FixedSizeDialog::shown, this, guard([this] { onShown(); }));
    connect(ui_.closeButton, &QToolButton::clicked, this, guard([this] { close(); }));
    connect(ui_.resetButton, &QToolButton::clicked, this, guard([this] { resetInputs(); }));
    // Key preview: the dialog sees every character before the box that has the focus.
    new platform::KeyFilter(
        this, [this](QWidget*, QChar key) { return filterKey(key); }, platform::KeyScope::WholeWindow);
    focus_ = new platform::FocusTracker(this);
    for (QLineEdit* edit : {ui_.flowEdit, ui_.diameterEdit, ui_.headLossEdit})
        focus_->track(edit);
    focus_->onEnter([this](QWidget* sender) { platform::Guarded([this, sender] { enterInput(sender); }); });
    focus_->onExit([this](QWidget* sender) { platform::Guarded([this, sender] { leaveInput(sender); }); });
    platform::InstallCopyCommand(
        this, [this] { return calculationText(); },
        [] { return i18n::LoadText(i18n::LanguageBase() + TextId::CalculationCopied); });
}

void OrificeDialog::onShown()
{
    // Only the readouts keep an earlier result; its sketch is not kept from one showing to the next.
    clearSketch();
    if (!inputSource_)
        return;
    const OrificeDialogInputs inputs = inputSource_();
    if (inputs.flowUnit == hydraulics::FlowUnit::CubicMetresPerHour)
        ui_.flowEdit->setText(inputs.flowText);
    else
        ui_.flowEdit->setText(numtext::FormatFixed(
            numtext::StrToFloat(inputs.flowText) * hydraulics::LitresPerSecondToM3h<double>, 2));
    ui_.diameterEdit->setText(inputs.diameterText);
}

void OrificeDialog::setInputSource(std::function<OrificeDialogInputs()> source)
{
    inputSource_ = std::move(source);
}

OrificeDialogResult OrificeDialog::result() const
{
    return {ui_.zetaReadout->text(), ui_.diameterEdit->text()};
}

void OrificeDialog::enterInput(QWidget* box)
{
    platform::SetColor(static_cast<QLineEdit*>(box), platform::colours::Yellow);
}

void OrificeDialog::leaveInput(QWidget* box)
{
    auto* edit = static_cast<QLineEdit*>(box);
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
    platform::SetColor(edit, Qt::white);

    // Each value is stored as it is read: a text that is not a number ends the handler here, with the
    // values read before it already stored and the readouts as they were.
    state_.flow = numtext::StrToFloat32(ui_.flowEdit->text());
    state_.diameter = numtext::StrToFloat32(ui_.diameterEdit->text());
    state_.headLoss = numtext::StrToFloat32(ui_.headLossEdit->text());
    ui_.boreReadout->clear();

    const orifice::OrificeResult result = orifice::SizeOrifice(state_.flow, state_.diameter, state_.headLoss);
    if (result.outcome == orifice::Outcome::Cleared) {
        clearResult();
        return;
    }
    state_.zeta = result.zeta;
    if (result.outcome == orifice::Outcome::Rejected) {
        rejectInputs();
        return;
    }
    state_.startBore = result.startBore;
    state_.bore = computeBore();
    ui_.boreReadout->setText(orifice::ReadoutText(state_.bore));
    ui_.zetaReadout->setText(orifice::ReadoutText(state_.zeta));
    drawSketch(state_.bore, state_.diameter);
}

QChar OrificeDialog::filterKey(QChar key) const
{
    // Enter never moves on; the comma and the full stop both type the decimal separator in force; no
    // sign, no exponent.
    return platform::DecimalNumberKey(key);
}

void OrificeDialog::closeEvent(QCloseEvent* event)
{
    // Closing applies the box in progress as leaving it would, when the boxes no longer hold what was
    // last read (Reset, or a value typed and not yet left): the result handed over to the main window is
    // always the one for the inputs shown. A result that cannot be computed from them is none.
    QWidget* box = focusWidget();
    if (focus_ && focus_->isTracked(box) && !inputsAsRead()) {
        if (!platform::Guarded([this, box] { leaveInput(box); }))
            clearResult();
    }
    platform::FixedSizeDialog::closeEvent(event);
}

bool OrificeDialog::inputsAsRead() const
{
    const auto readsAs = [](const QLineEdit* edit, float value) {
        try {
            return numtext::StrToFloat32(edit->text()) == value;
        } catch (const numtext::ConversionError&) {
            return false;
        }
    };
    return readsAs(ui_.flowEdit, state_.flow) && readsAs(ui_.diameterEdit, state_.diameter) &&
           readsAs(ui_.headLossEdit, state_.headLoss);
}

// The boxes as they stand and the readouts as they show, without leaving the box in progress.
QString OrificeDialog::calculationText() const
{
    const i18n::OrificeFigures figures{ui_.flowEdit->text(), ui_.diameterEdit->text(),
                                       ui_.headLossEdit->text(), ui_.boreReadout->shownText(),
                                       ui_.zetaReadout->shownText()};
    return i18n::OrificeCalculation(figures, i18n::LanguageBase());
}

void OrificeDialog::resetInputs()
{
    // Only the inputs: readouts, sketch and state stay until a box is left.
    for (QLineEdit* edit : {ui_.flowEdit, ui_.diameterEdit, ui_.headLossEdit})
        edit->setText(QStringLiteral("0"));
}

// No result: no sketch, and ζ reads 0, which the main window takes for none.
void OrificeDialog::clearResult()
{
    clearSketch();
    ui_.zetaReadout->setText(QStringLiteral("0"));
}

// Inputs for which no orifice can be sized: no result, and the user is told so.
void OrificeDialog::rejectInputs()
{
    clearResult();
    platform::ShowMessage(QStringLiteral("Die Eingabewerte sind außerhalb des Gültigkeitsbereichs"),
                          QStringLiteral("Falsche Eingabe"), platform::MessageIcon::None);
}

float OrificeDialog::computeBore() const
{
    return orifice::ComputeOrificeBore(state_.startBore, state_.diameter, state_.flow, state_.headLoss);
}

void OrificeDialog::clearSketch()
{
    platform::PixelCanvas& c = ui_.sketchBox->canvas();
    c.setPenMode(platform::PenMode::Copy);
    c.setBrushColor(Qt::white);
    c.fillRect(0, 0, 96, 96);
    ui_.sketchBox->update();
}

void OrificeDialog::drawSketch(float bore, float diameter)
{
    platform::PixelCanvas& c = ui_.sketchBox->canvas();
    c.setPenMode(platform::PenMode::Copy);
    c.setPenColor(Qt::black);
    c.setPenStyle(platform::PenStyle::Solid);
    auto fill = [&c](const QColor& colour, int left, int top, int right, int bottom) {
        c.setBrushColor(colour);
        c.fillRect(left, top, right, bottom);
    };
    fill(Qt::white, 0, 0, 96, 96);
    fill(Qt::black, 10, 10, 86, 86); // pipe walls and plate
    fill(Qt::white, 10, 20, 42, 76); // pipe bore upstream of the plate
    fill(Qt::white, 48, 20, 86, 76); // and downstream
    fill(Qt::white, 42, 33, 48, 63); // the orifice's bore; x 42 to 47 above and below it is the plate
    c.setPenStyle(platform::PenStyle::DashDot);
    c.line(5, 48, 48, 48); // pipe axis
    c.setPenStyle(platform::PenStyle::Solid);
    c.setBrushColor(Qt::black);
    c.line(48, 32, 63, 32); // extension lines of the bore
    c.line(48, 63, 63, 63);
    c.line(60, 33, 60, 63); // dimension line of the bore with its arrowheads
    c.polygon({{60, 33}, {63, 38}, {57, 38}});
    c.polygon({{60, 62}, {63, 57}, {57, 57}});
    c.line(81, 20, 81, 76); // dimension line of the pipe's inner diameter
    c.polygon({{81, 20}, {84, 25}, {78, 25}});
    c.polygon({{81, 75}, {84, 70}, {78, 70}});
    // Whole millimetres on an opaque white ground that interrupts the dimension lines behind them.
    c.setBrushColor(Qt::white);
    c.setFont(font());
    c.setTextAlign(platform::TextAlign::TopLeft);
    c.textOut(50, 40, numtext::FormatFixed(bore, 0));
    c.textOut(74, 40, numtext::FormatFixed(diameter, 0));
    ui_.sketchBox->update();
}
