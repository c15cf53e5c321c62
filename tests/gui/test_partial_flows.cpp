#include "tests/gui/window_fixture.h"

#include "platform/bevel.h"
#include "platform/header.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

#include <QLabel>
#include <QLineEdit>

class PartialFlowTest : public WindowTest {
protected:
    void openBarWithFullFlow(float full)
    {
        clickButton(mainWindow->BtnMulti);
        mainWindow->State.FullFlow = full;
    }
};

TEST_F(PartialFlowTest, BarOpensBelowTheScalesWithTheHeaderAtTheBottom)
{
    clickButton(mainWindow->BtnMulti);
    EXPECT_EQ(mainWindow->height(), 232);
    EXPECT_EQ(mainWindow->Header1->geometry().top(), 232 - 17);
    EXPECT_FALSE(mainWindow->BtnMulti->isEnabled());
    EXPECT_TRUE(mainWindow->SpeedButton1->isEnabled());
    EXPECT_EQ(focused(), static_cast<QWidget*>(mainWindow->Panel1));
    EXPECT_FLOAT_EQ(mainWindow->State.FullFlow, 7.07f); // the exit of ED ran and took EQ's flow
}

TEST_F(PartialFlowTest, EachButtonSetsItsFractionOfTheFullFlow)
{
    openBarWithFullFlow(12);
    struct Case { platform::SpeedButton* button; float flow; };
    const Case cases[] = {{mainWindow->B, 10},  {mainWindow->C, 9.6f}, {mainWindow->D, 9},   {mainWindow->E, 8},
                          {mainWindow->F, 7.2f}, {mainWindow->G, 6},    {mainWindow->H, 4.8f}, {mainWindow->I, 4},
                          {mainWindow->J, 3},   {mainWindow->K, 2.4f}, {mainWindow->L, 2},   {mainWindow->A, 12}};
    for (const Case& c : cases) {
        clickButton(c.button);
        EXPECT_FLOAT_EQ(mainWindow->State.Flow, c.flow) << c.button->objectName().toStdString();
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_FLOAT_EQ(mainWindow->State.FullFlow, 12);
    }
}

TEST_F(PartialFlowTest, FractionsAreOfTheFullFlowNotOfTheLastOne)
{
    openBarWithFullFlow(12);
    clickButton(mainWindow->B);
    clickButton(mainWindow->C);
    EXPECT_FLOAT_EQ(mainWindow->State.Flow, 9.6f);
}

TEST_F(PartialFlowTest, ClosingTheBarRestoresTheFullFlow)
{
    openBarWithFullFlow(12);
    clickButton(mainWindow->H);
    clickButton(mainWindow->SpeedButton1);
    EXPECT_FLOAT_EQ(mainWindow->State.Flow, 12);
    EXPECT_TRUE(mainWindow->A->isChecked());
    EXPECT_EQ(mainWindow->height(), 208);
    EXPECT_EQ(mainWindow->Header1->geometry().top(), 208 - 17);
    EXPECT_TRUE(mainWindow->BtnMulti->isEnabled());
}

TEST_F(PartialFlowTest, NewFlowTypedWhileOpenBecomesTheFullFlow)
{
    openBarWithFullFlow(12);
    clickButton(mainWindow->H);
    clickInto(mainWindow->EQ);
    typeInto(mainWindow->EQ, QStringLiteral("20"));
    pressTab();
    EXPECT_FLOAT_EQ(mainWindow->State.FullFlow, 20);
    EXPECT_TRUE(mainWindow->A->isChecked());
}

TEST_F(PartialFlowTest, LossCoefficientPanelOpensAndResets)
{
    clickButton(mainWindow->BtnZeta);
    EXPECT_TRUE(mainWindow->Panel2->isVisible());
    EXPECT_FALSE(mainWindow->Label5->isVisible());
    EXPECT_FALSE(mainWindow->BtnZeta->isEnabled());
    clickInto(mainWindow->EZeta);
    typeInto(mainWindow->EZeta, QStringLiteral("3"));
    pressTab();
    EXPECT_EQ(focused(), mainWindow->ELaen);
    typeInto(mainWindow->ELaen, QStringLiteral("20"));
    pressTab();
    EXPECT_FLOAT_EQ(mainWindow->State.ZetaSum, 3);
    EXPECT_FLOAT_EQ(mainWindow->State.PipeLength, 20);
    clickButton(mainWindow->SpeedButton2);
    EXPECT_EQ(mainWindow->EZeta->text(), QStringLiteral("0"));
    EXPECT_EQ(mainWindow->ELaen->text(), QStringLiteral("100"));
    EXPECT_FLOAT_EQ(mainWindow->State.ZetaSum, 0);
    EXPECT_FLOAT_EQ(mainWindow->State.PipeLength, 100);
    EXPECT_FALSE(mainWindow->Panel2->isVisible());
    EXPECT_TRUE(mainWindow->Label5->isVisible());
    EXPECT_TRUE(mainWindow->BtnZeta->isEnabled());
}
