#include "app/window_set.h"

#include "app/accessibility.h"
#include "app/main_window.h"
#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "platform/fonts.h"

#include <QApplication>

WindowSet::~WindowSet()
{
    i18n::SetLanguageAppliedHandler({});
    i18n::SetWindows({});
    delete mainWindow; // owns the three dialogs
}

std::unique_ptr<WindowSet> CreateWindowSet()
{
    // The application title; not a display name, which the window system would append to every title.
    QApplication::setApplicationName(QStringLiteral("Brisvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    platform::LoadFonts();
    auto set = std::make_unique<WindowSet>();
    set->mainWindow = new MainWindow;
    set->orificeDialog = new OrificeDialog(set->mainWindow);
    set->loadUnitDialog = new LoadUnitDialog(set->mainWindow);
    set->languageDialog = new LanguageDialog(set->mainWindow);
    set->mainWindow->setDialogs(set->orificeDialog, set->loadUnitDialog, set->languageDialog);
    i18n::SetWindows({set->mainWindow, set->orificeDialog, set->loadUnitDialog, set->languageDialog});
    InstallAccessibility(*set);
    const WindowSet* windows = set.get();
    i18n::SetLanguageAppliedHandler([windows] {
        windows->loadUnitDialog->writeFixtureTexts();
        ApplyAccessibleTexts(*windows);
    });
    i18n::SelectAutomaticLanguage();
    return set;
}
