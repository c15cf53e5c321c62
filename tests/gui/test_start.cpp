/*
 * Checks the main window's starting state: its size, the status header along its bottom edge, the
 * focus in the diameter box and the first values shown.
 */
#include "tests/gui/window_fixture.h"

#include "platform/status_header.h"

#include <QLabel>
#include <QLineEdit>

TEST_F(WindowTest, MainWindowStartsShortWithTheFocusInTheDiameterBox)
{
    EXPECT_EQ(mainWindow->width(), 558);
    EXPECT_EQ(mainWindow->height(), 232 - 24);
    // 208 is the window height above (232 - 24), so a 17-pixel header starting at y 191 ends
    // exactly at the bottom edge.
    EXPECT_EQ(statusHeader->geometry(), QRect(0, 208 - 17, 558, 17));
    EXPECT_EQ(focused(), diameterEdit);
    EXPECT_EQ(roughnessReadout->text(), QStringLiteral("0,10"));
    EXPECT_EQ(diameterEdit->text(), QStringLiteral("50"));
    EXPECT_EQ(viscosityEdit->text(), QStringLiteral("1"));
}
