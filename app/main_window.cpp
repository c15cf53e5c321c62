// The main window: creation, the tool bar's exit, help and language buttons, window height.
#include "app/main_window.h"

#include "dialogs/language_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "platform/bevel.h"
#include "platform/focus_tracker.h"
#include "platform/guard.h"
#include "platform/header.h"
#include "platform/help_viewer.h"
#include "platform/key_filter.h"
#include "platform/number_text.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/spin_button.h"
#include "platform/tag.h"
#include "scale/slide_rule.h"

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
    Rule = std::make_unique<scale::SlideRule>(PaintBox1->canvas(), PaintBox2->canvas());
    Focus = new platform::FocusTracker(this);
    connectHandlers();
    FormCreate();
}

MainWindow::~MainWindow()
{
    FormDestroy();
}

void MainWindow::setDialogs(OrificeDialog* orifice, LoadUnitDialog* loadUnits, LanguageDialog* language)
{
    OrificeWindow = orifice;
    if (OrificeWindow)
        OrificeWindow->setInputSource([this] { return OrificeDialogInputs{EQ->text(), ED->text(), UnitsM3h}; });
    LoadUnitWindow = loadUnits;
    LanguageWindow = language;
}

void MainWindow::FormCreate()
{
    FullHeight = height();
    DecadeWidth = PaintBox1->width() / 2 - 10;
    ScaleHeight = PaintBox1->height();
    Rule->DecadeWidth = DecadeWidth;
    Rule->ScaleHeight = ScaleHeight;
    RoughnessList.clear();
    for (double k : {0.0, 0.05, 0.1, 0.2})
        RoughnessList << numtext::FormatPattern(k, "0.00");
    State.RoughnessClass = 3;
    Lbk->setText(RoughnessList[State.RoughnessClass - 1]);
    State.Viscosity = numtext::StrToFloat32(Eny->text());
    State.Diameter = numtext::StrToFloat32(ED->text());
    State.Velocity = 1;
    State.Flow = static_cast<float>(hydraulics::FlowFromVelocity(State, 1));
    HairlineX = 1;
    PrevHairlineX = 1;
    State.PipeLength = 100;
    UnitsM3h = true;
    DragIdle = true;
    setWindowHeight(FullHeight - Bevel3->height());
}

void MainWindow::FormDestroy()
{
    RoughnessList.clear();
    platform::QuitHelp();
}

void MainWindow::setWindowHeight(int height)
{
    setClientHeight(height);
    placeHeader();
}

void MainWindow::placeHeader()
{
    Header1->setGeometry(0, height() - HeaderHeight, width(), HeaderHeight);
    Header1->raise();
}

void MainWindow::BtnExitClick()
{
    close();
}

void MainWindow::BtnHelpClick()
{
    platform::ShowHelpContents(i18n::State().HelpFile);
}

void MainWindow::SpeedButton3Click()
{
    if (LanguageWindow)
        LanguageWindow->exec();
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

void MainWindow::closeEvent(QCloseEvent* event)
{
    platform::QuitHelp();
    platform::Form::closeEvent(event);
}

void MainWindow::connectHandlers()
{
    auto guard = [](auto handler) { return [handler] { platform::Guarded(handler); }; };
    connect(BtnExit, &QToolButton::clicked, this, guard([this] { BtnExitClick(); }));
    connect(BtnHelp, &QToolButton::clicked, this, guard([this] { BtnHelpClick(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guard([this] { SpeedButton3Click(); }));
    connect(BtnMulti, &QToolButton::clicked, this, guard([this] { BtnMultiClick(); }));
    connect(BtnZeta, &QToolButton::clicked, this, guard([this] { BtnZetaClick(); }));
    connect(BtnBlende, &QToolButton::clicked, this, guard([this] { BtnBlendeClick(); }));
    connect(BtnBW, &QToolButton::clicked, this, guard([this] { BtnBWClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    for (platform::SpeedButton* part : {A, B, C, D, E, F, G, H, I, J, K, L})
        connect(part, &QToolButton::clicked, this, guard([this, part] { TeilClick(part); }));
    connect(Btn1, &platform::Panel::clicked, this, guard([this] { Btn1Click(); }));
    connect(SpinButton1, &platform::SpinButton::upClicked, this, guard([this] { SpinButton1UpClick(); }));
    connect(SpinButton1, &platform::SpinButton::downClicked, this, guard([this] { SpinButton1DownClick(); }));
    connect(PaintBox2, &platform::PaintBox::paint, this, guard([this] { PaintBox2Paint(); }));
    connect(PaintBox2, &platform::PaintBox::mouseDown, this, guard([this] { PaintBox2MouseDown(); }));
    connect(PaintBox2, &platform::PaintBox::mouseMove, this, [this](QPoint pos) {
        platform::Guarded([this, pos] { PaintBox2MouseMove(pos.x()); });
    });
    connect(PaintBox2, &platform::PaintBox::mouseUp, this, guard([this] { PaintBox2MouseUp(); }));

    for (QLineEdit* edit : {ED, EQ, Eny, EZeta, ELaen})
        new platform::KeyFilter(edit, [this](QWidget* sender, QChar key) { return EditKeyPress(sender, key); });
    for (QWidget* input : std::initializer_list<QWidget*>{ED, EQ, Eny, SpinButton1, EZeta, ELaen})
        Focus->track(input);
    Focus->onEnter([this](QWidget* sender) { platform::Guarded([this, sender] { EditEnter(sender); }); });
    Focus->onExit([this](QWidget* sender) { platform::Guarded([this, sender] { EditExit(sender); }); });
}
