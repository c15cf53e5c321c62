// The main window's controls at their places, sizes, fonts and tags.
#include "app/main_window.h"

#include "i18n/tags.h"
#include "platform/bevel.h"
#include "platform/colour.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/glyphs.h"
#include "platform/header.h"
#include "platform/image.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"
#include "platform/spin_button.h"
#include "platform/tag.h"
#include "scale/slide_rule.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

namespace {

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

} // namespace

QLabel* MainWindow::makeLabel(QWidget* parent, const char* name, int tag, int x, int y, int w, int h)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    platform::SetTag(label, tag);
    if (w > 0) {
        label->setGeometry(x, y, w, h);
    } else {
        label->move(x, y);
        label->setProperty("AutoSize", true); // grows with its caption
        label->adjustSize();
    }
    return label;
}

QLineEdit* MainWindow::makeEdit(QWidget* parent, const char* name, int x, int y, int w, int h, const char* text)
{
    auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, y, w, h);
    edit->setFont(platform::FixedsysFont());
    edit->setFocusPolicy(Qt::StrongFocus);
    return edit;
}

platform::SpeedButton* MainWindow::makeSpeedButton(QWidget* parent, const char* name, int tag, int x, int y, int w, int h)
{
    auto* button = new platform::SpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    platform::SetTag(button, tag);
    button->setGeometry(x, y, w, h);
    return button;
}

void MainWindow::createControls()
{
    setFont(platform::ShellDlgFont(11, true));
    createToolBar();
    createInputs();
    createScaleArea();
    createPartialFlowBar();
    createZetaPanel();
    Header1 = new platform::Header(this);
    Header1->setObjectName(QStringLiteral("Header1"));
    Header1->setFont(font());

    setTabOrder(ED, EQ);
    setTabOrder(EQ, SpinButton1);
    setTabOrder(SpinButton1, EZeta);
    setTabOrder(EZeta, ELaen);
}

void MainWindow::createToolBar()
{
    Panel1 = new platform::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 558, 22);
    struct Tool { platform::SpeedButton*& button; const char* name; int tag; int x; platform::GlyphPainter glyph; int images; };
    const Tool tools[] = {
        {BtnExit, "BtnExit", Tag::ExitButton, 1, glyphs::Door(), 2},
        {BtnMulti, "BtnMulti", Tag::PartialFlowsButton, 22, glyphs::TwoSquares(), 2},
        {BtnZeta, "BtnZeta", Tag::ZetaButton, 43, glyphs::PipeBend(), 2},
        {BtnBlende, "BtnBlende", Tag::OrificeButton, 64, glyphs::Orifice(), 2},
        {BtnBW, "BtnBW", Tag::LoadUnitsButton, 85, glyphs::CircledSymbol(), 1},
        {SpeedButton3, "SpeedButton3", 0, 106, glyphs::Globe(), 1},
        {BtnHelp, "BtnHelp", Tag::HelpButton, 127, glyphs::QuestionMark(), 2},
    };
    for (const Tool& t : tools) {
        t.button = makeSpeedButton(Panel1, t.name, t.tag, t.x, 1, 20, 20);
        t.button->setFlat(true);
        t.button->setGlyph(t.glyph, t.images);
    }
    SpeedButton3->setToolTip(QStringLiteral("Select Language"));
}

void MainWindow::createInputs()
{
    Label2 = makeLabel(this, "Label2", Tag::DiameterLabel, 13, 78, 78, 13);
    ED = makeEdit(this, "ED", 92, 76, 50, 24, "50");
    Label8 = makeLabel(this, "Label8", Tag::Millimetres, 146, 78);
    Label1 = makeLabel(this, "Label1", Tag::FlowLabel, 184, 31, 84, 13);
    EQ = makeEdit(this, "EQ", 269, 28, 60, 24, "1");

    Btn1 = new platform::Panel(this);
    Btn1->setObjectName(QStringLiteral("Btn1"));
    platform::SetTag(Btn1, Tag::FlowUnitM3h);
    Btn1->setGeometry(333, 28, 42, 21);
    Btn1->setOuterBevel(platform::Bevel::Raised);
    Shape2 = new platform::Shape(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(332, 27, 44, 23);

    Label6 = makeLabel(this, "Label6", Tag::VelocityLabel, 184, 55, 84, 13);
    Lbv = MakeReadout(this, "Lbv", 269, 54, 60, 17, Qt::AlignRight);
    Label10 = makeLabel(this, "Label10", Tag::MetresPerSecond, 333, 55);
    Label7 = makeLabel(this, "Label7", Tag::HeadLossLabel, 184, 78, 84, 13);
    LbDh = MakeReadout(this, "LbDh", 269, 77, 60, 17, Qt::AlignRight);
    Label11 = makeLabel(this, "Label11", Tag::Metres, 333, 78);
    Label5 = makeLabel(this, "Label5", Tag::Per100Metres, 348, 78);
    Label3 = makeLabel(this, "Label3", Tag::RoughnessLabel, 392, 31, 56, 13);
    Shape1 = new platform::Shape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(454, 28, 57, 18);
    Lbk = MakeReadout(this, "Lbk", 455, 29, 55, 15, Qt::AlignLeft);
    Bevel1 = new platform::BevelFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(453, 27, 73, 20);
    SpinButton1 = new platform::SpinButton(this);
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(510, 28, 17, 18);
    Label4 = makeLabel(this, "Label4", Tag::ViscosityLabel, 392, 55, 56, 13);
    Eny = makeEdit(this, "Eny", 454, 50, 57, 24, "1");
    Eny->setFocusPolicy(Qt::ClickFocus); // reached by the mouse only
    Label12 = makeLabel(this, "Label12", Tag::ViscosityUnit, 516, 55);
}

void MainWindow::createScaleArea()
{
    Bevel2 = new platform::BevelFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(14, 102, 524, 91);
    PaintBox2 = new platform::PaintBox(this, colours::Gray);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->setGeometry(16, 104, 520, 16);
    PaintBox2->setCursor(Qt::SplitHCursor); // the horizontal-split pointer: a double arrow left and right
    PaintBox1 = new platform::PaintBox(this, Qt::white);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(16, 121, 520, 70);
    PaintBox1->canvas().setFont(font());
    Image1 = new platform::Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(530, 84, 18, 16);
    Image1->setPicture(scale::SlideRule::ThumbPicture());
    Image1->hide();
}

void MainWindow::createPartialFlowBar()
{
    Bevel3 = new platform::BevelFrame(this, platform::Bevel::Raised);
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    Bevel3->setGeometry(0, 194, 552, 24);
    struct Part { platform::SpeedButton*& button; const char* name; int x; int w; std::vector<glyphs::FractionCell> cells; int imageWidth; };
    const Part parts[] = {
        {L, "L", 16, 20, {{QStringLiteral("1/6"), colours::Aqua}}, 16},
        {K, "K", 38, 20, {{QStringLiteral("1/5"), colours::Lime}}, 16},
        {J, "J", 60, 20, {{QStringLiteral("1/4"), colours::Fuchsia}}, 16},
        {I, "I", 83, 20, {{QStringLiteral("2/6"), colours::Aqua}}, 16},
        {H, "H", 105, 20, {{QStringLiteral("2/5"), colours::Lime}}, 16},
        {G, "G", 128, 28, {{QStringLiteral("3/6"), colours::Aqua}, {QStringLiteral("2/4"), colours::Fuchsia}}, 24},
        {F, "F", 159, 20, {{QStringLiteral("3/5"), colours::Lime}}, 16},
        {E, "E", 182, 20, {{QStringLiteral("4/6"), colours::Aqua}}, 16},
        {D, "D", 204, 20, {{QStringLiteral("3/4"), colours::Fuchsia}}, 16},
        {C, "C", 226, 20, {{QStringLiteral("4/5"), colours::Lime}}, 16},
        {B, "B", 248, 20, {{QStringLiteral("5/6"), colours::Aqua}}, 16},
        {A, "A", 270, 34, {{QStringLiteral("4"), colours::Fuchsia}, {QStringLiteral("5"), colours::Lime}, {QStringLiteral("6"), colours::Aqua}}, 30},
    };
    PartialFlowGroup = new QButtonGroup(this);
    PartialFlowGroup->setExclusive(true);
    for (const Part& part : parts) {
        part.button = makeSpeedButton(this, part.name, 0, part.x, 196, part.w, 20);
        part.button->setCheckable(true);
        part.button->setGlyph(glyphs::Fractions(part.cells, part.imageWidth), 4);
        PartialFlowGroup->addButton(part.button);
    }
    A->setDownSilently();
    Label9 = makeLabel(this, "Label9", Tag::PartialFlowLabel, 359, 199);
    SpeedButton1 = makeSpeedButton(this, "SpeedButton1", 0, 534, 196, 16, 16);
    SpeedButton1->setGlyph(glyphs::UpArrow(), 1);
    SpeedButton1->setEnabled(false);
}

void MainWindow::createZetaPanel()
{
    Panel2 = new platform::Panel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 22, 175, 51);
    Panel2->setOuterBevel(platform::Bevel::None);
    Label15 = makeLabel(Panel2, "Label15", Tag::ZetaSumLabel, 13, 8);
    EZeta = makeEdit(Panel2, "EZeta", 92, 3, 50, 21, "0");
    EZeta->setFont(font());
    Label13 = makeLabel(Panel2, "Label13", Tag::PipeLengthLabel, 13, 30);
    ELaen = makeEdit(Panel2, "ELaen", 92, 27, 50, 21, "100");
    ELaen->setFont(font());
    Label14 = makeLabel(Panel2, "Label14", Tag::Metres, 146, 30);
    SpeedButton2 = makeSpeedButton(Panel2, "SpeedButton2", 0, 157, 1, 16, 16);
    SpeedButton2->setGlyph(glyphs::UpArrow(), 1);
    Panel2->hide();
}
