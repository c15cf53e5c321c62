// The main window's controls at their places, sizes, fonts and tags.
#include "app/main_window.h"

#include "app/partial_flows.h"
#include "i18n/tags.h"
#include "platform/bevel.h"
#include "platform/colour.h"
#include "platform/colours.h"
#include "platform/controls.h"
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
#include "scale/slide_rule_widget.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

namespace {

// A readout is a label in the fixed-width face whose colour SetColor sets to white. The caller
// picks only the horizontal alignment (right for velocity and head loss, left for roughness).
QLabel* MakeReadout(QWidget* parent, const char* name, int x, int y, int w, int h, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, h);
    label->setFont(platform::FixedsysFont());
    // Vertical centring is always added, so a number sits in the middle of its 15 or 17 pixel high
    // readout whatever alignment the caller passes.
    label->setAlignment(align | Qt::AlignVCenter);
    platform::SetColor(label, Qt::white);
    return label;
}

// A number box: the shared input box in the fixed-width face the numbers are laid out for.
QLineEdit* MakeNumberBox(QWidget* parent, const char* name, const QRect& rect, const char* text)
{
    QLineEdit* edit = platform::MakeEdit(parent, name, rect, QString::fromLatin1(text));
    // This face replaces MakeEdit's own font; the zeta and length boxes later put the window font
    // back over it.
    edit->setFont(platform::FixedsysFont());
    return edit;
}

} // namespace

// The window font is set before any part is made, because the status header and the zeta and
// length boxes copy it through font() when they are built.
void MainWindow::createControls()
{
    setFont(platform::ShellDlgFont(11, true));
    createToolBar();
    createInputs();
    createScaleArea();
    createPartialFlowBar();
    createZetaPanel();
    ui_.statusHeader = new platform::Header(this);
    ui_.statusHeader->setObjectName(QStringLiteral("Header1"));
    ui_.statusHeader->setFont(font());

    // Tab goes diameter, flow, roughness spin, zeta, length. The viscosity box takes click focus
    // only, and the zeta boxes sit in a panel that starts hidden, which Qt skips while it is
    // hidden.
    setTabOrder(ui_.diameterEdit, ui_.flowEdit);
    setTabOrder(ui_.flowEdit, ui_.roughnessSpin);
    setTabOrder(ui_.roughnessSpin, ui_.zetaEdit);
    setTabOrder(ui_.zetaEdit, ui_.lengthEdit);
}

void MainWindow::createToolBar()
{
    ui_.toolBar = new platform::Panel(this);
    ui_.toolBar->setObjectName(QStringLiteral("Panel1"));
    ui_.toolBar->setGeometry(0, 0, 558, 22);
    struct Tool {
        // A reference to the ui_ pointer itself, so the loop below stores each new button straight
        // into its field.
        platform::SpeedButton*& button;
        const char* name;
        int tag;
        int x;
        platform::GlyphPainter glyph;
        int images;
    };
    // Buttons are 20 pixels wide at x steps of 21 (1, 22, 43, … 127 = 1 + 6 × 21), leaving one
    // pixel between neighbours.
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
        // At y 1 in the 22 pixel high bar, a 20 × 20 button keeps one pixel free above and below.
        t.button = platform::MakeSpeedButton(ui_.toolBar, t.name, t.tag, QRect(t.x, 1, 20, 20));
        t.button->setFlat(true);
        t.button->setGlyph(t.glyph, t.images);
    }
    // Only the language button gets a tip here, as fixed text; its tag in the table is 0.
    ui_.languageButton->setToolTip(QStringLiteral("Select Language"));
}

void MainWindow::createInputs()
{
    ui_.diameterLabel = platform::MakeLabel(this, "Label2", Tag::DiameterLabel, QRect(13, 78, 78, 13));
    // These starting texts (diameter 50, flow 1, viscosity 1, zeta 0, length 100) are what
    // leaveInput reads at the first exit.
    ui_.diameterEdit = MakeNumberBox(this, "ED", QRect(92, 76, 50, 24), "50");
    ui_.diameterUnit = platform::MakeLabel(this, "Label8", Tag::Millimetres, QPoint(146, 78));
    ui_.flowLabel = platform::MakeLabel(this, "Label1", Tag::FlowLabel, QRect(184, 31, 84, 13));
    ui_.flowEdit = MakeNumberBox(this, "EQ", QRect(269, 28, 60, 24), "1");

    ui_.unitToggle = new platform::Panel(this);
    ui_.unitToggle->setObjectName(QStringLiteral("Btn1"));
    // The tag starts at the cubic-metres-per-hour unit; toggleFlowUnit swaps it between this tag
    // and the litres tag.
    platform::SetTag(ui_.unitToggle, Tag::FlowUnitM3h);
    ui_.unitToggle->setGeometry(333, 28, 42, 21);
    ui_.unitToggle->setOuterBevel(platform::Bevel::Raised);
    ui_.unitToggleFrame = new platform::Shape(this);
    ui_.unitToggleFrame->setObjectName(QStringLiteral("Shape2"));
    // The frame is one pixel larger on every side than the toggle: 332,27 with 44 × 23 around
    // 333,28 with 42 × 21.
    ui_.unitToggleFrame->setGeometry(332, 27, 44, 23);

    ui_.velocityLabel = platform::MakeLabel(this, "Label6", Tag::VelocityLabel, QRect(184, 55, 84, 13));
    // Right-aligned at x 269 and 60 wide, like the flow box above it, so the readouts' numbers end
    // in the same column as the flow.
    ui_.velocityReadout = MakeReadout(this, "Lbv", 269, 54, 60, 17, Qt::AlignRight);
    ui_.velocityUnit = platform::MakeLabel(this, "Label10", Tag::MetresPerSecond, QPoint(333, 55));
    ui_.headLossLabel = platform::MakeLabel(this, "Label7", Tag::HeadLossLabel, QRect(184, 78, 84, 13));
    ui_.headLossReadout = MakeReadout(this, "LbDh", 269, 77, 60, 17, Qt::AlignRight);
    ui_.headLossUnit = platform::MakeLabel(this, "Label11", Tag::Metres, QPoint(333, 78));
    ui_.referenceLengthLabel = platform::MakeLabel(this, "Label5", Tag::Per100Metres, QPoint(348, 78));
    ui_.roughnessLabel = platform::MakeLabel(this, "Label3", Tag::RoughnessLabel, QRect(392, 31, 56, 13));
    ui_.roughnessFrame = new platform::Shape(this);
    ui_.roughnessFrame->setObjectName(QStringLiteral("Shape1"));
    ui_.roughnessFrame->setGeometry(454, 28, 57, 18);
    // The readout sits one pixel inside its frame. markOf colours it to mark the spin button's
    // focus, and the roughness handlers write its text.
    ui_.roughnessReadout = MakeReadout(this, "Lbk", 455, 29, 55, 15, Qt::AlignLeft);
    ui_.roughnessBevel = new platform::BevelFrame(this);
    ui_.roughnessBevel->setObjectName(QStringLiteral("Bevel1"));
    ui_.roughnessBevel->setGeometry(453, 27, 73, 20);
    ui_.roughnessSpin = new platform::SpinButton(this);
    ui_.roughnessSpin->setObjectName(QStringLiteral("SpinButton1"));
    ui_.roughnessSpin->setGeometry(510, 28, 17, 18);
    ui_.viscosityLabel = platform::MakeLabel(this, "Label4", Tag::ViscosityLabel, QRect(392, 55, 56, 13));
    ui_.viscosityEdit = MakeNumberBox(this, "Eny", QRect(454, 50, 57, 24), "1");
    ui_.viscosityEdit->setFocusPolicy(Qt::ClickFocus); // reached by the mouse only
    ui_.viscosityUnit = platform::MakeLabel(this, "Label12", Tag::ViscosityUnit, QPoint(516, 55));
}

void MainWindow::createScaleArea()
{
    ui_.scaleBevel = new platform::BevelFrame(this);
    ui_.scaleBevel->setObjectName(QStringLiteral("Bevel2"));
    ui_.scaleBevel->setGeometry(14, 102, 524, 91);
    // The thumb strip (PaintBox2) at 16,104 and the scale box (PaintBox1) at 16,121.
    ui_.slideRule = new scale::SlideRuleWidget(this);
    // The slide rule is only moved here; this code does not set its size.
    ui_.slideRule->move(16, 104);
    ui_.thumbPicture = new platform::Image(this);
    ui_.thumbPicture->setObjectName(QStringLiteral("Image1"));
    ui_.thumbPicture->setGeometry(530, 84, 18, 16);
    ui_.thumbPicture->setPicture(scale::SlideRule::ThumbPicture());
    // The thumb picture is made with its picture loaded but is left hidden.
    ui_.thumbPicture->hide();
}

void MainWindow::createPartialFlowBar()
{
    ui_.partialFlowBevel = new platform::BevelFrame(this, platform::Bevel::Raised);
    ui_.partialFlowBevel->setObjectName(QStringLiteral("Bevel3"));
    // The bar's bevel starts at y 194, just below the scale bevel (102 + 91 = 193).
    // closePartialFlows shrinks the window by this bevel's 24 pixel height.
    ui_.partialFlowBevel->setGeometry(0, 194, 552, 24);
    partialFlowGroup_ = new QButtonGroup(this);
    // Exclusive, so pressing one fraction button releases the one that was down.
    partialFlowGroup_->setExclusive(true);
    // Made from the left end of the bar, the smallest fraction first, so that Tab walks the bar left to
    // right.
    for (std::size_t i = partial_flows::Table.size(); i-- > 0;) {
        // Although the buttons are made in reverse, each is stored at the same index as its table
        // row. buttonForFlow and onPartialFlowClicked both map between button and row by that
        // index.
        const partial_flows::PartialFlow& part = partial_flows::Table[i];
        std::vector<glyphs::FractionCell> cells;
        for (int c = 0; c < part.cellCount; ++c)
            cells.push_back({QString::fromUtf8(part.cells[c].text), part.cells[c].ground});
        const QRect place(part.x, 196, part.width, 20);
        platform::SpeedButton* button = platform::MakeSpeedButton(this, part.name, 0, place);
        button->setCheckable(true);
        // The glyph is drawn from the row's text cells and image width, with 4 passed as the image
        // count.
        button->setGlyph(glyphs::Fractions(cells, part.imageWidth), 4);
        partialFlowGroup_->addButton(button);
        ui_.partialFlowButtons[i] = button;
    }
    // The whole-flow button starts down; this matches the window's start, where the flow and the
    // full flow are the same.
    ui_.partialFlowButtons[partial_flows::Whole]->setDownSilently();
    ui_.partialFlowLabel = platform::MakeLabel(this, "Label9", Tag::PartialFlowLabel, QPoint(359, 199));
    ui_.closePartialFlowsButton = platform::MakeSpeedButton(this, "SpeedButton1", 0, QRect(534, 196, 16, 16));
    ui_.closePartialFlowsButton->setGlyph(glyphs::UpArrow(), 1);
    // The close button stays disabled until openPartialFlows enables it.
    ui_.closePartialFlowsButton->setEnabled(false);
}

void MainWindow::createZetaPanel()
{
    ui_.zetaPanel = new platform::Panel(this);
    ui_.zetaPanel->setObjectName(QStringLiteral("Panel2"));
    // The panel starts at y 22, directly under the 22 pixel high tool bar, and stays hidden until
    // openZetaPanel shows it.
    ui_.zetaPanel->setGeometry(0, 22, 175, 51);
    ui_.zetaPanel->setOuterBevel(platform::Bevel::None);
    ui_.zetaLabel = platform::MakeLabel(ui_.zetaPanel, "Label15", Tag::ZetaSumLabel, QPoint(13, 8));
    ui_.zetaEdit = MakeNumberBox(ui_.zetaPanel, "EZeta", QRect(92, 3, 50, 21), "0");
    // Unlike the other number boxes, the zeta and length boxes take the window font in place of
    // the fixed-width face.
    ui_.zetaEdit->setFont(font());
    ui_.lengthLabel = platform::MakeLabel(ui_.zetaPanel, "Label13", Tag::PipeLengthLabel, QPoint(13, 30));
    ui_.lengthEdit = MakeNumberBox(ui_.zetaPanel, "ELaen", QRect(92, 27, 50, 21), "100");
    ui_.lengthEdit->setFont(font());
    ui_.lengthUnit = platform::MakeLabel(ui_.zetaPanel, "Label14", Tag::Metres, QPoint(146, 30));
    ui_.closeZetaPanelButton =
        platform::MakeSpeedButton(ui_.zetaPanel, "SpeedButton2", 0, QRect(157, 1, 16, 16));
    ui_.closeZetaPanelButton->setGlyph(glyphs::UpArrow(), 1);
    ui_.zetaPanel->hide();
}
