// The main window: creation, the tool bar's exit, help and language buttons, window height.
#include "app/main_window.h"

#include "dialogs/language_dialog.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "i18n/text_table.h"
#include "platform/bevel.h"
#include "platform/copy_command.h"
#include "platform/focus_tracker.h"
#include "platform/guard.h"
#include "platform/header.h"
#include "platform/help_viewer.h"
#include "platform/key_filter.h"
#include "platform/number_text.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/spin_button.h"
#include "platform/tag.h"
#include "scale/slide_rule_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int LaidOutClientHeight = 232;
constexpr int HeaderHeight = 17;

} // namespace

MainWindow::MainWindow(QWidget* parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("Form1"));
    platform::SetTag(this, Tag::MainWindow);
    setClientSize(558, LaidOutClientHeight);
    createControls();
    focus_ = new platform::FocusTracker(this);
    connectHandlers();
    initialiseState();
}

MainWindow::~MainWindow()
{
    platform::QuitHelp();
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
    flowState_.RoughnessClass = 3;
    ui_.roughnessReadout->setText(roughnessTexts_[flowState_.RoughnessClass - 1]);
    flowState_.Viscosity = numtext::StrToFloat32(ui_.viscosityEdit->text());
    flowState_.Diameter = numtext::StrToFloat32(ui_.diameterEdit->text());
    flowState_.Velocity = 1;
    flowState_.Flow = static_cast<float>(hydraulics::FlowFromVelocity(flowState_, 1));
    flowState_.PipeLength = 100;
    unitsM3h_ = true;
    setWindowHeight(fullHeight_ - ui_.partialFlowBevel->height());
    redrawScales();
    writeReadouts();
}

void MainWindow::setWindowHeight(int height)
{
    setClientHeight(height);
    placeHeader();
}

void MainWindow::placeHeader()
{
    ui_.statusHeader->setGeometry(0, height() - HeaderHeight, width(), HeaderHeight);
    ui_.statusHeader->raise();
}

void MainWindow::showHelp()
{
    platform::ShowHelpContents(i18n::State().HelpFile);
}

void MainWindow::openLanguageDialog()
{
    if (LanguageDialog* dialog = dialogs_.language())
        dialog->exec();
}

void MainWindow::returnFromDialog()
{
    // The window system gives the activation back after a modal dialog only some time later. Taking it
    // now makes a focus move that follows a real move between two inputs, with the exit it implies.
    if (!isActiveWindow()) {
        activateWindow();
        QApplication::setActiveWindow(this);
    }
}

// After a hand-over: the flow box takes the focus (leaving the input in progress) with its text selected,
// also when the focus was there already, so that typing replaces the flow.
void MainWindow::handFocusToFlowBox()
{
    ui_.flowEdit->setFocus(Qt::OtherFocusReason);
    if (ui_.flowEdit->hasFocus())
        ui_.flowEdit->selectAll();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    platform::QuitHelp();
    platform::Form::closeEvent(event);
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
    connect(ui_.closePartialFlowsButton, &QToolButton::clicked, this, guard([this] { closePartialFlows(); }));
    connect(ui_.closeZetaPanelButton, &QToolButton::clicked, this, guard([this] { closeZetaPanel(); }));
    for (platform::SpeedButton* part : ui_.partialFlowButtons)
        connect(part, &QToolButton::clicked, this, guard([this, part] { onPartialFlowClicked(part); }));
    connect(ui_.unitToggle, &platform::Panel::clicked, this, guard([this] { toggleFlowUnit(); }));
    connect(ui_.roughnessSpin, &platform::SpinButton::upClicked, this,
            guard([this] { smootherRoughness(); }));
    connect(ui_.roughnessSpin, &platform::SpinButton::downClicked, this,
            guard([this] { rougherRoughness(); }));
    connect(ui_.slideRule, &scale::SlideRuleWidget::dragStarted, this, guard([this] { startDrag(); }));
    connect(ui_.slideRule, &scale::SlideRuleWidget::velocityDragged, this, [this](float velocity, int x) {
        platform::Guarded([this, velocity, x] { dragTo(velocity, x); });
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
