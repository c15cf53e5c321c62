#include "app/window_set.h"

#include "app/accessibility.h"
#include "app/druckv.h"
#include "dialogs/unit_belastung.h"
#include "dialogs/unit_blende.h"
#include "dialogs/unit_i18n.h"
#include "i18n/i18n.h"
#include "platform/fonts.h"

#include <QApplication>

WindowSet::~WindowSet()
{
    i18n::SetLanguageAppliedHandler({});
    i18n::SetWindows({});
    delete Form1; // owns the three dialogs
}

std::unique_ptr<WindowSet> CreateWindowSet()
{
    // The application title; not a display name, which the window system would append to every title.
    QApplication::setApplicationName(QStringLiteral("Brisvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    platform::LoadFonts();
    auto set = std::make_unique<WindowSet>();
    set->Form1 = new TForm1;
    set->FBlende = new TFBlende(set->Form1);
    set->FBelW = new TFBelW(set->Form1);
    set->FormI18N = new TFormI18N(set->Form1);
    set->Form1->setDialogs(set->FBlende, set->FBelW, set->FormI18N);
    i18n::SetWindows({set->Form1, set->FBlende, set->FBelW, set->FormI18N});
    InstallAccessibility(*set);
    const WindowSet* windows = set.get();
    i18n::SetLanguageAppliedHandler([windows] {
        windows->FBelW->WriteFixtureTexts();
        ApplyAccessibleTexts(*windows);
    });
    i18n::SelectAutomaticLanguage();
    return set;
}
