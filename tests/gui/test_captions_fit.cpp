// Every caption fits its control in every language: fixed-size labels hold their text, labels that grow
// with their text stop before the next control to their right, the flow-unit toggle holds both units, the
// load-unit grid's headings fit their columns, the dwelling-type box holds both items and the window
// titles fit their title bars. Widths are measured with the control's own font.
#include "tests/gui/window_fixture.h"

#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "platform/editable_grid.h"
#include "platform/text_room.h"
#include "platform/toggle_button.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <string>

namespace {

const char* const LanguageNames[] = {"", "German", "English", "Russian"};

QList<QWidget*> Windows(WindowSet& set)
{
    return {set.mainWindow, set.orificeDialog(), set.loadUnitDialog(), set.languageDialog()};
}

std::string Describe(const QWidget* w)
{
    return (w->window()->objectName() + u'.' + w->objectName()).toStdString();
}

int TextWidth(const QWidget* w, const QString& text)
{
    return QFontMetrics(w->font()).horizontalAdvance(text);
}

bool GrowsWithCaption(const QLabel* label)
{
    return label->property("AutoSize").toBool();
}

// The left edge of the nearest control to the right of `label` on the same line, or the right edge of
// the parent when there is none.
int RightLimit(const QLabel* label, int textHeight)
{
    const QWidget* parent = label->parentWidget();
    int limit = parent->width();
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = sibling->geometry();
        const bool onTheLine = g.top() < label->y() + textHeight && g.bottom() >= label->y();
        if (sibling != label && !sibling->isWindow() && onTheLine && g.left() > label->x())
            limit = std::min(limit, g.left());
    }
    return limit;
}

class CaptionsFit : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        i18n::ApplyLanguage(GetParam());
        QApplication::processEvents();
    }

    QList<QLabel*> labels() const
    {
        QList<QLabel*> all;
        for (QWidget* window : Windows(*windows)) {
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (label->window() == window && !label->text().isEmpty())
                    all.append(label);
            }
        }
        return all;
    }
};

TEST_P(CaptionsFit, FixedSizeLabelsHoldTheirText)
{
    int checked = 0;
    for (const QLabel* label : labels()) {
        if (GrowsWithCaption(label))
            continue;
        ++checked;
        EXPECT_LE(TextWidth(label, label->text()), platform::TextRoom(label))
            << Describe(label) << " \"" << label->text().toStdString() << "\"";
    }
    EXPECT_GE(checked, 9); // the main window's labels and readouts at least
}

TEST_P(CaptionsFit, GrowingLabelsStopBeforeTheNextControl)
{
    int checked = 0;
    for (const QLabel* label : labels()) {
        if (!GrowsWithCaption(label))
            continue;
        ++checked;
        const int textRight = label->x() + label->contentsMargins().left() + TextWidth(label, label->text());
        const int limit = RightLimit(label, QFontMetrics(label->font()).height());
        EXPECT_LE(textRight, limit) << Describe(label) << " \"" << label->text().toStdString() << "\"";
        EXPECT_GE(label->width(), TextWidth(label, label->text())) << Describe(label) << " has not grown";
    }
    EXPECT_GE(checked, 9);
}

// The viscosity unit ends inside the window and the partial-flow caption before the button that closes
// the bar, whatever the language.
TEST_P(CaptionsFit, MainWindowUnitAndBarCaptionsEndInTime)
{
    struct Case {
        QLabel* label;
        int limit;
    };
    const Case cases[] = {{viscosityUnit, 558}, {partialFlowLabel, 534}};
    for (const Case& c : cases) {
        const int right = c.label->x() + TextWidth(c.label, c.label->text());
        EXPECT_LE(right, c.limit) << Describe(c.label) << " \"" << c.label->text().toStdString() << "\"";
    }
}

// Btn1 shows m³/h or l/s; the caption keeps a few pixels of air inside the bevel in both states.
TEST_P(CaptionsFit, FlowUnitToggleHoldsBothUnits)
{
    const int room = unitToggle->width() - 2 * 4;
    for (int click = 0; click < 2; ++click) {
        const QString caption = unitToggle->text();
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_LE(TextWidth(unitToggle, caption), room) << "\"" << caption.toStdString() << "\"";
        clickButton(unitToggle);
    }
    EXPECT_EQ(mainWindow->flowUnit(), M3h);
}

// A title bar keeps room for the window icon on one side and the close box on the other; title bars
// draw their text in a bold face.
TEST_P(CaptionsFit, WindowTitlesFitTheirTitleBars)
{
    for (QWidget* window : Windows(*windows)) {
        QFont bold = window->font();
        bold.setBold(true);
        const int room = window->width() - 2 * 30;
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(window->windowTitle()), room)
            << window->objectName().toStdString() << " \"" << window->windowTitle().toStdString() << "\"";
    }
}

// The load-unit grid's headings and its sum label fit their cells as the grid draws them.
TEST_P(CaptionsFit, GridHeadingsFitTheirColumns)
{
    const auto* grid = find<platform::EditableGrid>(windows->loadUnitDialog(), "StringGrid1");
    ASSERT_NE(grid, nullptr);
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString heading = grid->heading(column);
        EXPECT_FALSE(heading.isEmpty());
        EXPECT_LE(TextWidth(grid, heading), grid->textRoom(column))
            << "column " << column << " \"" << heading.toStdString() << "\"";
        EXPECT_EQ(grid->shownHeading(column), heading);
    }
    const int sumRow = grid->rowCount() - 1;
    const QString sumLabel = grid->cellText(sumRow, 1);
    EXPECT_FALSE(sumLabel.isEmpty());
    EXPECT_LE(TextWidth(grid, sumLabel), grid->textRoom(1)) << "\"" << sumLabel.toStdString() << "\"";
    EXPECT_EQ(grid->shownText(sumRow, 1), sumLabel);
}

// Every item of the dwelling-type box fits the box's text field, not only the one shown.
TEST_P(CaptionsFit, DwellingTypeItemsFitTheirBox)
{
    const QComboBox* box = find<QComboBox>(windows->loadUnitDialog(), "ComboBox1");
    ASSERT_NE(box, nullptr);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int room = field.width() - 2; // the label is drawn one pixel inside the field on either side
    ASSERT_EQ(box->count(), 2);
    for (int i = 0; i < box->count(); ++i)
        EXPECT_LE(TextWidth(box, box->itemText(i)), room) << "\"" << box->itemText(i).toStdString() << "\"";
    // The box ends with the grid below it and starts after the grid's heading beside it.
    const auto* grid = find<platform::EditableGrid>(windows->loadUnitDialog(), "StringGrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_LE(box->geometry().right(), grid->geometry().right());
    const QLabel* heading = find<QLabel>(windows->loadUnitDialog(), "Label3");
    ASSERT_NE(heading, nullptr);
    EXPECT_LE(heading->x() + TextWidth(heading, heading->text()), box->x());
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, CaptionsFit, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(LanguageNames[info.param]);
                         });

} // namespace
