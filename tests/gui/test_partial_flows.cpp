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
        clickButton(form->BtnMulti);
        form->State.FullFlow = full;
    }
};

TEST_F(PartialFlowTest, BarOpensBelowTheScalesWithTheHeaderAtTheBottom)
{
    clickButton(form->BtnMulti);
    EXPECT_EQ(form->height(), 232);
    EXPECT_EQ(form->Header1->geometry().top(), 232 - 17);
    EXPECT_FALSE(form->BtnMulti->isEnabled());
    EXPECT_TRUE(form->SpeedButton1->isEnabled());
    EXPECT_EQ(focused(), static_cast<QWidget*>(form->Panel1));
    EXPECT_FLOAT_EQ(form->State.FullFlow, 7.07f); // the exit of ED ran and took EQ's flow
}

TEST_F(PartialFlowTest, EachButtonSetsItsFractionOfTheFullFlow)
{
    openBarWithFullFlow(12);
    struct Case { platform::SpeedButton* button; float flow; };
    const Case cases[] = {{form->B, 10},  {form->C, 9.6f}, {form->D, 9},   {form->E, 8},
                          {form->F, 7.2f}, {form->G, 6},    {form->H, 4.8f}, {form->I, 4},
                          {form->J, 3},   {form->K, 2.4f}, {form->L, 2},   {form->A, 12}};
    for (const Case& c : cases) {
        clickButton(c.button);
        EXPECT_FLOAT_EQ(form->State.Flow, c.flow) << c.button->objectName().toStdString();
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_FLOAT_EQ(form->State.FullFlow, 12);
    }
}

TEST_F(PartialFlowTest, FractionsAreOfTheFullFlowNotOfTheLastOne)
{
    openBarWithFullFlow(12);
    clickButton(form->B);
    clickButton(form->C);
    EXPECT_FLOAT_EQ(form->State.Flow, 9.6f);
}

TEST_F(PartialFlowTest, ClosingTheBarRestoresTheFullFlow)
{
    openBarWithFullFlow(12);
    clickButton(form->H);
    clickButton(form->SpeedButton1);
    EXPECT_FLOAT_EQ(form->State.Flow, 12);
    EXPECT_TRUE(form->A->isChecked());
    EXPECT_EQ(form->height(), 208);
    EXPECT_EQ(form->Header1->geometry().top(), 208 - 17);
    EXPECT_TRUE(form->BtnMulti->isEnabled());
}

TEST_F(PartialFlowTest, NewFlowTypedWhileOpenBecomesTheFullFlow)
{
    openBarWithFullFlow(12);
    clickButton(form->H);
    clickInto(form->EQ);
    typeInto(form->EQ, QStringLiteral("20"));
    pressTab();
    EXPECT_FLOAT_EQ(form->State.FullFlow, 20);
    EXPECT_TRUE(form->A->isChecked());
}

TEST_F(PartialFlowTest, LossCoefficientPanelOpensAndResets)
{
    clickButton(form->BtnZeta);
    EXPECT_TRUE(form->Panel2->isVisible());
    EXPECT_FALSE(form->Label5->isVisible());
    EXPECT_FALSE(form->BtnZeta->isEnabled());
    clickInto(form->EZeta);
    typeInto(form->EZeta, QStringLiteral("3"));
    pressTab();
    EXPECT_EQ(focused(), form->ELaen);
    typeInto(form->ELaen, QStringLiteral("20"));
    pressTab();
    EXPECT_FLOAT_EQ(form->State.ZetaSum, 3);
    EXPECT_FLOAT_EQ(form->State.PipeLength, 20);
    clickButton(form->SpeedButton2);
    EXPECT_EQ(form->EZeta->text(), QStringLiteral("0"));
    EXPECT_EQ(form->ELaen->text(), QStringLiteral("100"));
    EXPECT_FLOAT_EQ(form->State.ZetaSum, 0);
    EXPECT_FLOAT_EQ(form->State.PipeLength, 100);
    EXPECT_FALSE(form->Panel2->isVisible());
    EXPECT_TRUE(form->Label5->isVisible());
    EXPECT_TRUE(form->BtnZeta->isEnabled());
}
