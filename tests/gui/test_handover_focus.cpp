#include "tests/gui/window_fixture.h"

#include "dialogs/unit_belastung.h"
#include "platform/speed_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

// After a side dialog closes, the focus move into the flow box is a move between two inputs of the
// main window: the input left (here the diameter box) exits at once and applies the new flow.
TEST_F(WindowTest, LoadUnitHandOverAppliesAtOnceWhenTheFocusLeavesAnotherInput)
{
    ASSERT_EQ(focused(), form->ED);
    QTimer::singleShot(0, [this] { windows->FBelW->close(); });
    clickButton(form->BtnBW);
    EXPECT_EQ(focused(), form->EQ);
    EXPECT_EQ(form->EQ->text(), QStringLiteral("  2,16")); // applied and written back by the readout
    EXPECT_FLOAT_EQ(form->State.Flow, 2.16f);
}
