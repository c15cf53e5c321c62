// Selected text is readable in every window: the palette the controls show their selection with gives its
// text a contrast of at least 4.5:1, in the active window and in one behind another.
#include "tests/gui/window_fixture.h"
#include "tests/wcag_contrast.h"

#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "platform/editable_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

void ExpectReadableSelection(const QWidget* control)
{
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->objectName().isEmpty() ? control->metaObject()->className()
                                                 : control->objectName().toStdString());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QPalette& palette = control->palette();
        EXPECT_GE(wcag::Contrast(palette.color(group, QPalette::HighlightedText),
                                 palette.color(group, QPalette::Highlight)),
                  wcag::TextContrast)
            << "colour group " << group;
    }
}

} // namespace

TEST_F(WindowTest, SelectedTextIsReadableInEveryWindow)
{
    // The boxes select their whole text on entry.
    for (QLineEdit* box : {flowEdit, diameterEdit, viscosityEdit, zetaEdit, lengthEdit})
        ExpectReadableSelection(box);

    LoadUnitDialog* loadUnits = windows->loadUnitDialog();
    loadUnits->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loadUnits));
    auto* grid = find<platform::EditableGrid>(loadUnits, "StringGrid1");
    ASSERT_NE(grid, nullptr);
    ExpectReadableSelection(grid->cellEditor());
    ExpectReadableSelection(grid);
    ExpectReadableSelection(find<QComboBox>(loadUnits, "ComboBox1")->view());
    loadUnits->hide();

    ExpectReadableSelection(find<QComboBox>(windows->languageDialog(), "ComboBox1")->view());
}
