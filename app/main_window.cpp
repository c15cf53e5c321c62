// The main window's creation: every control at its place, with its control name as objectName and its tag,
// the child widgets, the handlers, the first state; the window's height with the partial-flow bar open or
// closed. Then its texts in the language in force and what the keyboard and a screen reader make of its
// controls: the key of every command, the accessible names and descriptions of every input, readout and
// button (the flow box is heard as "Förderstrom, 7,07, m³/h", the velocity readout as
// "Geschwindigk. 1,00 m/s"), written when the window is made and again at every language change.
#include "app/main_window.h"

#include "app/loss_coefficient_panel.h"
#include "app/partial_flow_bar.h"
#include "app/partial_flows.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "i18n/text_table.h"
#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/copy_command.h"
#include "platform/fixed_size_window.h"
#include "platform/focus_tracker.h"
#include "platform/fonts.h"
#include "platform/glyph_button.h"
#include "platform/glyphs.h"
#include "platform/guard.h"
#include "platform/help_viewer.h"
#include "platform/key_filter.h"
#include "platform/key_hint.h"
#include "platform/line_frame.h"
#include "platform/number_text.h"
#include "platform/status_header.h"
#include "platform/tag.h"
#include "platform/toggle_button.h"
#include "platform/up_down_buttons.h"
#include "scale/slide_rule.h"
#include "scale/slide_rule_widget.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <utility>

namespace {

QKeySequence Key(const char* key)
{
    return QKeySequence(QString::fromLatin1(key));
}

namespace glyphs = platform::glyphs;

constexpr int LaidOutClientHeight = 232;
constexpr int HeaderHeight = 17;

QLabel* MakeReadout(QWidget* parent, const char* name, int x, int y, int w, int h, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, h);
    label->setFont(platform::FixedsysFont());
    label->setAlignment(align | Qt::AlignVCenter);
    platform::SetColor(label, Qt::white);
    return label;
}

// A number box: the shared input box in the fixed-width face the numbers are laid out for.
QLineEdit* MakeNumberBox(QWidget* parent, const char* name, const QRect& rect, const char* text)
{
    QLineEdit* edit = platform::MakeEdit(parent, name, rect, QString::fromLatin1(text));
    edit->setFont(platform::FixedsysFont());
    return edit;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), fixedSize_(new platform::FixedSizeWindow(this))
{
    setObjectName(QStringLiteral("Form1"));
    platform::SetTag(this, Tag::MainWindow);
    fixedSize_->setClientSize(558, LaidOutClientHeight);
    createControls();
    focus_ = new platform::FocusTracker(this);
    connectHandlers();
    initialiseState();
    installKeys();
    writeTexts(); // in the language in force, if one is: applying one writes them again
}

MainWindow::~MainWindow()
{
    platform::QuitHelp();
}

void MainWindow::centerOnScreen()
{
    fixedSize_->centerOnScreen();
}

void MainWindow::setDialogs(DialogSource dialogs)
{
    dialogs_ = std::move(dialogs);
}

void MainWindow::initialiseState()
{
    fullHeight_ = height();
    roughnessTexts_.clear();
    for (double k : {0.0, 0.05, 0.1, 0.2})
        roughnessTexts_ << numtext::FormatPattern(k, "0.00");
    flowState_.roughnessClass = 3;
    ui_.roughnessReadout->setText(roughnessTexts_[flowState_.roughnessClass - 1]);
    flowState_.viscosity = numtext::StrToFloat32(ui_.viscosityEdit->text());
    flowState_.diameter = numtext::StrToFloat32(ui_.diameterEdit->text());
    flowState_.velocity = 1;
    flowState_.flow = static_cast<float>(hydraulics::FlowFromVelocity(flowState_, 1));
    flowState_.pipeLength = 100;
    flowUnit_ = hydraulics::FlowUnit::CubicMetresPerHour;
    setWindowHeight(fullHeight_ - ui_.partialFlowBar->height());
    redrawScales();
    writeReadouts();
}

void MainWindow::setWindowHeight(int height)
{
    fixedSize_->setClientHeight(height);
    placeHeader();
    // The partial-flow bar below the status header of the short window is not heard either.
    ui_.partialFlowBar->setHeard(height >= fullHeight_);
}

void MainWindow::placeHeader()
{
    ui_.statusHeader->setGeometry(0, height() - HeaderHeight, width(), HeaderHeight);
    ui_.statusHeader->raise();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    platform::QuitHelp();
    QMainWindow::closeEvent(event);
}

void MainWindow::connectHandlers()
{
    auto guard = [](auto handler) { return [handler] { platform::Guarded(handler); }; };
    connect(ui_.exitButton, &QToolButton::clicked, this, guard([this] { close(); }));
    connect(ui_.helpButton, &QToolButton::clicked, this, guard([this] { showHelp(); }));
    connect(ui_.languageButton, &QToolButton::clicked, this, guard([this] { openLanguageDialog(); }));
    connect(ui_.openPartialFlowsButton, &QToolButton::clicked, this, guard([this] { openPartialFlows(); }));
    connect(ui_.openZetaPanelButton, &QToolButton::clicked, this, guard([this] { openZetaPanel(); }));
    connect(ui_.orificeButton, &QToolButton::clicked, this, guard([this] { openOrificeDialog(); }));
    connect(ui_.loadUnitButton, &QToolButton::clicked, this, guard([this] { openLoadUnitDialog(); }));
    connect(ui_.partialFlowBar, &PartialFlowBar::closeRequested, this,
            guard([this] { closePartialFlows(); }));
    connect(
        ui_.partialFlowBar, &PartialFlowBar::fractionChosen, this, [this](int numerator, int denominator) {
            platform::Guarded([this, numerator, denominator] { takePartialFlow(numerator, denominator); });
        });
    connect(ui_.zetaPanel, &LossCoefficientPanel::closeRequested, this, guard([this] { closeZetaPanel(); }));
    connect(ui_.unitToggle, &QAbstractButton::clicked, this, guard([this] { toggleFlowUnit(); }));
    connect(ui_.roughnessSpin, &platform::UpDownButtons::upClicked, this,
            guard([this] { smootherRoughness(); }));
    connect(ui_.roughnessSpin, &platform::UpDownButtons::downClicked, this,
            guard([this] { rougherRoughness(); }));
    connect(ui_.slideRule, &scale::SlideRuleWidget::dragStarted, this, guard([this] { startDrag(); }));
    connect(ui_.slideRule, &scale::SlideRuleWidget::dragEnded, this, guard([this] { endDrag(); }));
    connect(ui_.slideRule, &scale::SlideRuleWidget::velocityDragged, this, [this](float velocity, int x) {
        platform::Guarded([this, velocity, x] { dragTo(velocity, x); });
    });
    connect(ui_.slideRule, &scale::SlideRuleWidget::velocityStepped, this, [this](float velocity, int x) {
        platform::Guarded([this, velocity, x] { stepRule(velocity, x); });
    });

    for (QLineEdit* edit : {ui_.diameterEdit, ui_.flowEdit, ui_.viscosityEdit, ui_.zetaEdit, ui_.lengthEdit})
        new platform::KeyFilter(edit,
                                [this](QWidget* sender, QChar key) { return filterInputKey(sender, key); });
    for (QWidget* input : std::initializer_list<QWidget*>{ui_.diameterEdit, ui_.flowEdit, ui_.viscosityEdit,
                                                          ui_.roughnessSpin, ui_.zetaEdit, ui_.lengthEdit})
        focus_->track(input);
    focus_->onEnter([this](QWidget* sender) { platform::Guarded([this, sender] { enterInput(sender); }); });
    focus_->onExit([this](QWidget* sender) { platform::Guarded([this, sender] { leaveInput(sender); }); });
    platform::InstallCopyCommand(
        this, [this] { return calculationText(); },
        [] { return i18n::LoadText(i18n::LanguageBase() + TextId::CalculationCopied); });
}

void MainWindow::createControls()
{
    setFont(platform::ShellDlgFont(11, true));
    createToolBar();
    createInputs();
    createScaleArea();
    ui_.partialFlowBar = new PartialFlowBar(this);
    ui_.zetaPanel = new LossCoefficientPanel(this);
    ui_.zetaEdit = ui_.zetaPanel->zetaEdit();
    ui_.lengthEdit = ui_.zetaPanel->lengthEdit();
    ui_.statusHeader = new platform::StatusHeader(this);
    ui_.statusHeader->setObjectName(QStringLiteral("Header1"));
    ui_.statusHeader->setFont(font());

    setTabOrder(ui_.diameterEdit, ui_.flowEdit);
    setTabOrder(ui_.flowEdit, ui_.roughnessSpin);
    // The viscosity box is no tab stop, but Tab from it (reached by F8 or the mouse) goes on from its place.
    setTabOrder(ui_.roughnessSpin, ui_.viscosityEdit);
    setTabOrder(ui_.viscosityEdit, ui_.zetaEdit);
    setTabOrder(ui_.zetaEdit, ui_.lengthEdit);
}

void MainWindow::createToolBar()
{
    // The buttons on the button face in a raised frame. The bar takes the focus only when the program gives
    // it; a screen reader hears nothing of it then, as of any plain container.
    ui_.toolBar = new QWidget(this);
    ui_.toolBar->setObjectName(QStringLiteral("Panel1"));
    ui_.toolBar->setBackgroundRole(QPalette::Button);
    ui_.toolBar->setAutoFillBackground(true);
    ui_.toolBar->setGeometry(0, 0, 558, 22);
    platform::MakeLineFrame(ui_.toolBar, nullptr, QFrame::Panel | QFrame::Raised, ui_.toolBar->rect());
    struct Tool {
        platform::GlyphButton*& button;
        const char* name;
        int tag;
        int x;
        platform::GlyphPainter glyph;
        int images;
    };
    const Tool tools[] = {
        {ui_.exitButton, "BtnExit", Tag::ExitButton, 1, glyphs::Door(), 2},
        {ui_.openPartialFlowsButton, "BtnMulti", Tag::PartialFlowsButton, 22, glyphs::TwoSquares(), 2},
        {ui_.openZetaPanelButton, "BtnZeta", Tag::ZetaButton, 43, glyphs::PipeBend(), 2},
        {ui_.orificeButton, "BtnBlende", Tag::OrificeButton, 64, glyphs::Orifice(), 2},
        {ui_.loadUnitButton, "BtnBW", Tag::LoadUnitsButton, 85, glyphs::CircledSymbol(), 1},
        {ui_.languageButton, "SpeedButton3", 0, 106, glyphs::Globe(), 1},
        {ui_.helpButton, "BtnHelp", Tag::HelpButton, 127, glyphs::QuestionMark(), 2},
    };
    for (const Tool& t : tools) {
        t.button = platform::MakeGlyphButton(ui_.toolBar, t.name, t.tag, QRect(t.x, 1, 20, 20));
        t.button->setFlat(true);
        t.button->setGlyph(t.glyph, t.images);
    }
    ui_.languageButton->setToolTip(QStringLiteral("Select Language"));
}

void MainWindow::createInputs()
{
    ui_.diameterLabel = platform::MakeLabel(this, "Label2", Tag::DiameterLabel, QRect(13, 78, 78, 13));
    ui_.diameterEdit = MakeNumberBox(this, "ED", QRect(92, 76, 50, 24), "50");
    ui_.diameterUnit = platform::MakeLabel(this, "Label8", Tag::Millimetres, QPoint(146, 78));
    ui_.flowLabel = platform::MakeLabel(this, "Label1", Tag::FlowLabel, QRect(184, 31, 84, 13));
    ui_.flowEdit = MakeNumberBox(this, "EQ", QRect(269, 28, 60, 24), "1");

    // Checked while the flows are in l/s.
    ui_.unitToggle = new platform::ToggleButton(this);
    ui_.unitToggle->setObjectName(QStringLiteral("Btn1"));
    platform::SetTag(ui_.unitToggle, Tag::FlowUnitM3h);
    ui_.unitToggle->setGeometry(333, 28, 42, 21);
    ui_.unitToggle->setCheckedColor(platform::colours::Aqua);
    ui_.unitToggleFrame = platform::MakeLineFrame(this, "Shape2", QFrame::Box, QRect(332, 27, 44, 23));

    ui_.velocityLabel = platform::MakeLabel(this, "Label6", Tag::VelocityLabel, QRect(184, 55, 84, 13));
    ui_.velocityReadout = MakeReadout(this, "Lbv", 269, 54, 60, 17, Qt::AlignRight);
    ui_.velocityUnit = platform::MakeLabel(this, "Label10", Tag::MetresPerSecond, QPoint(333, 55));
    ui_.headLossLabel = platform::MakeLabel(this, "Label7", Tag::HeadLossLabel, QRect(184, 78, 84, 13));
    ui_.headLossReadout = MakeReadout(this, "LbDh", 269, 77, 60, 17, Qt::AlignRight);
    ui_.headLossUnit = platform::MakeLabel(this, "Label11", Tag::Metres, QPoint(333, 78));
    ui_.referenceLengthLabel = platform::MakeLabel(this, "Label5", Tag::Per100Metres, QPoint(348, 78));
    ui_.roughnessLabel = platform::MakeLabel(this, "Label3", Tag::RoughnessLabel, QRect(392, 31, 56, 13));
    ui_.roughnessFrame = platform::MakeLineFrame(this, "Shape1", QFrame::Box, QRect(454, 28, 57, 18));
    ui_.roughnessReadout = MakeReadout(this, "Lbk", 455, 29, 55, 15, Qt::AlignLeft);
    ui_.roughnessBevel =
        platform::MakeLineFrame(this, "Bevel1", QFrame::Panel | QFrame::Sunken, QRect(453, 27, 73, 20));
    ui_.roughnessSpin = new platform::UpDownButtons(this);
    ui_.roughnessSpin->setObjectName(QStringLiteral("SpinButton1"));
    ui_.roughnessSpin->setGeometry(510, 28, 17, 18);
    ui_.viscosityLabel = platform::MakeLabel(this, "Label4", Tag::ViscosityLabel, QRect(392, 55, 56, 13));
    ui_.viscosityEdit = MakeNumberBox(this, "Eny", QRect(454, 50, 57, 24), "1");
    ui_.viscosityEdit->setFocusPolicy(Qt::ClickFocus); // reached by the mouse only
    ui_.viscosityUnit = platform::MakeLabel(this, "Label12", Tag::ViscosityUnit, QPoint(516, 55));
}

void MainWindow::createScaleArea()
{
    ui_.scaleBevel =
        platform::MakeLineFrame(this, "Bevel2", QFrame::Panel | QFrame::Sunken, QRect(14, 102, 524, 91));
    // The thumb strip (PaintBox2) at 16,104 and the scale box (PaintBox1) at 16,121.
    ui_.slideRule = new scale::SlideRuleWidget(this);
    ui_.slideRule->move(16, 104);
    ui_.thumbPicture = new QLabel(this);
    ui_.thumbPicture->setObjectName(QStringLiteral("Image1"));
    ui_.thumbPicture->setGeometry(530, 84, 18, 16);
    ui_.thumbPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui_.thumbPicture->setPixmap(QPixmap::fromImage(scale::SlideRule::thumbPicture()));
    ui_.thumbPicture->hide();
}

// Function keys in the order of the tool bar; F1 is the help, pressed anywhere in the window (the whole
// window carries help context 1). The same key closes what it opened. The partial-flow buttons take a digit:
// Alt for sixths (Alt+6 is the whole flow), Ctrl for fifths, Ctrl+Alt for quarters (a half is Alt+3). The
// viscosity box, which the tab order leaves out, takes F8; the slide rule, moved by keys once it has the
// focus, F9.
QList<platform::KeyCommand> MainWindow::keyCommands() const
{
    QList<platform::KeyCommand> keys{
        {ui_.helpButton, Key("F1")},
        {ui_.openPartialFlowsButton, Key("F2")},
        {ui_.partialFlowBar->closeButton(), Key("F2")},
        {ui_.openZetaPanelButton, Key("F3")},
        {ui_.zetaPanel->closeButton(), Key("F3")},
        {ui_.orificeButton, Key("F4")},
        {ui_.loadUnitButton, Key("F5")},
        {ui_.languageButton, Key("F6")},
        {ui_.unitToggle, Key("F7")},
        {ui_.viscosityEdit, Key("F8")},
        {ui_.slideRule, Key("F9")},
        {ui_.exitButton, Key("Alt+X")},
    };
    for (std::size_t row = 0; row < partial_flows::Table.size(); ++row)
        keys.append({ui_.partialFlowBar->button(row), Key(partial_flows::Table[row].key)});
    return keys;
}

// Once, when the window is made: the keys, and the descriptions that follow other controls.
void MainWindow::installKeys()
{
    platform::AssignKeys(keyCommands());
    // The flow box's unit is the toggle's caption; the spin button is heard with the roughness it sets.
    connect(ui_.unitToggle, &platform::ToggleButton::captionChanged, ui_.flowEdit,
            [this](const QString& unit) { ui_.flowEdit->setAccessibleDescription(unit); });
    for (auto signal : {&platform::UpDownButtons::upClicked, &platform::UpDownButtons::downClicked}) {
        connect(ui_.roughnessSpin, signal, ui_.roughnessSpin,
                [this] { platform::AnnounceValueChange(ui_.roughnessSpin); });
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        writeTexts();
    QMainWindow::changeEvent(event);
}

// The texts of the tagged controls, then what a screen reader hears, which reads them.
void MainWindow::writeTexts()
{
    i18n::WriteTaggedTexts(this);
    platform::NameButtonsByCaptionOrHint(this);

    // An input is named by its caption and described by its unit.
    LossCoefficientPanel* panel = ui_.zetaPanel;
    platform::NameInputs({
        {ui_.diameterEdit, ui_.diameterLabel, ui_.diameterUnit->text()},
        {ui_.flowEdit, ui_.flowLabel, ui_.unitToggle->text()},
        {ui_.viscosityEdit, ui_.viscosityLabel, ui_.viscosityUnit->text()},
        {ui_.zetaEdit, panel->zetaLabel(), {}},
        {ui_.lengthEdit, panel->lengthLabel(), panel->lengthUnit()->text()},
    });

    // A readout is heard with its caption, what it shows and its units; a result's hint says how to copy the
    // calculation (heard as its description too).
    using Kind = platform::AccessibleKind;
    platform::Describe(ui_.velocityReadout, {Kind::Readout, ui_.velocityLabel, nullptr, {ui_.velocityUnit}});
    // "per 100 m" while it is shown, and the warning its red or fuchsia ground shows.
    platform::Describe(ui_.headLossReadout, {Kind::Readout,
                                             ui_.headLossLabel,
                                             nullptr,
                                             {ui_.headLossUnit, ui_.referenceLengthLabel, ui_.statusHeader}});
    platform::Describe(ui_.roughnessReadout, {Kind::Readout, ui_.roughnessLabel});
    platform::Describe(ui_.roughnessSpin, {Kind::SpinButton, ui_.roughnessLabel, ui_.roughnessReadout});
    platform::Describe(ui_.unitToggle, {Kind::Button, ui_.flowLabel});
    platform::Describe(ui_.statusHeader, {Kind::Status});
    for (QLabel* result : {ui_.velocityReadout, ui_.headLossReadout})
        result->setToolTip(i18n::CopyCalculationHint());

    // A partial-flow button is a radio button of the bar's group, which is named by the bar's caption; the
    // button is heard as that caption and its fraction ("Teil-Förderstrom 1/2").
    const QString partialFlows = ui_.partialFlowBar->caption()->text();
    ui_.partialFlowBar->setAccessibleName(partialFlows);
    for (std::size_t row = 0; row < partial_flows::Table.size(); ++row) {
        QAbstractButton* button = ui_.partialFlowBar->button(row);
        button->setAccessibleName(partialFlows + QStringLiteral(" ") +
                                  QString::fromLatin1(partial_flows::Table[row].fractionText));
        platform::Describe(button, {Kind::RadioButton});
    }
    platform::Describe(ui_.partialFlowBar->caption(), {Kind::Readout});
    // The two close arrows are named for what they do; their key (that of the button that opened their room)
    // is their description.
    ui_.partialFlowBar->closeButton()->setAccessibleName(
        i18n::LoadText(i18n::LanguageBase() + TextId::ClosePartialFlows));
    platform::Describe(ui_.partialFlowBar->closeButton(), {Kind::Button});
    panel->closeButton()->setAccessibleName(i18n::LoadText(i18n::LanguageBase() + TextId::CloseZetaPanel));

    const QList<platform::KeyCommand> keys = keyCommands();
    platform::DescribeByKeys(keys);

    // The rule: its hint names the keys that move it and the key that reaches it; a screen reader hears it
    // by its reading and is told that key as its description, as for a button.
    for (const platform::KeyCommand& k : keys) {
        if (k.control != ui_.slideRule)
            continue;
        ui_.slideRule->setToolTip(
            platform::HintWithKey(i18n::LoadText(i18n::LanguageBase() + TextId::SlideRuleKeysHint), k.key));
        ui_.slideRule->setAccessibleDescription(platform::KeyText(k.key));
    }
    writeRuleReading();
}

// The slide rule, reached by its key only, stands after the last tab stop: Shift+Tab from it goes back to the
// last box shown, Tab on to the first.
bool MainWindow::focusNextPrevChild(bool next)
{
    if (!ui_.slideRule->hasFocus())
        return QMainWindow::focusNextPrevChild(next);
    if (next)
        ui_.diameterEdit->setFocus(Qt::TabFocusReason);
    else if (ui_.zetaPanel->isVisible())
        ui_.lengthEdit->setFocus(Qt::BacktabFocusReason);
    else
        ui_.roughnessSpin->setFocus(Qt::BacktabFocusReason);
    return true;
}
