#include "tests/gui/window_fixture.h"

#include "platform/header.h"

#include <QLabel>
#include <QLineEdit>

TEST_F(WindowTest, MainWindowStartsShortWithTheFocusInTheDiameterBox)
{
    EXPECT_EQ(form->width(), 558);
    EXPECT_EQ(form->height(), 232 - 24);
    EXPECT_EQ(form->Header1->geometry(), QRect(0, 208 - 17, 558, 17));
    EXPECT_EQ(focused(), form->ED);
    EXPECT_EQ(form->Lbk->text(), QStringLiteral("0,10"));
    EXPECT_EQ(form->ED->text(), QStringLiteral("50"));
    EXPECT_EQ(form->Eny->text(), QStringLiteral("1"));
}
