#include "tests/gui/window_fixture.h"

#include "dialogs/unit_belastung.h"
#include "dialogs/unit_blende.h"
#include "dialogs/unit_i18n.h"
#include "i18n/i18n.h"
#include "platform/speed_button.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

TEST_F(WindowTest, InputsAndReadoutsAreNamedInTheLanguageInForce)
{
    struct Case { int language; const char* flowName; const char* flowUnit; const char* exitName; };
    const Case cases[] = {{1, "Förderstrom", "m³/h", "Beenden"},
                          {2, "Capacity", "m3/h", "Quit"},
                          {3, "Расход", "м3/ч", "Выход"}};
    for (const Case& c : cases) {
        i18n::ApplyLanguage(c.language);
        EXPECT_EQ(form->EQ->accessibleName(), QString::fromUtf8(c.flowName));
        EXPECT_EQ(form->EQ->accessibleDescription(), QString::fromUtf8(c.flowUnit));
        EXPECT_EQ(form->BtnExit->accessibleName(), QString::fromUtf8(c.exitName));
    }
    EXPECT_EQ(form->SpeedButton3->accessibleName(), QStringLiteral("Select Language"));
}

TEST_F(WindowTest, EveryInputReadoutAndButtonHasAnAccessibleName)
{
    for (QWidget* window : std::initializer_list<QWidget*>{form, windows->FBlende, windows->FBelW, windows->FormI18N}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window || w->objectName().isEmpty())
                continue;
            const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QAbstractButton*>(w);
            const bool readout = w->objectName() == QStringLiteral("Lbv") || w->objectName() == QStringLiteral("LbDh") ||
                                 w->objectName() == QStringLiteral("STD") || w->objectName() == QStringLiteral("STzeta") ||
                                 w->objectName() == QStringLiteral("L_S") || w->objectName() == QStringLiteral("m3_h");
            if (!input && !readout)
                continue;
            EXPECT_FALSE(w->accessibleName().isEmpty())
                << window->objectName().toStdString() << "." << w->objectName().toStdString();
        }
    }
}
