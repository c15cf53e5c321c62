#include "app/window_set.h"

#include "app/main_window.h"
#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "platform/fonts.h"
#include "platform/selection_colours.h"

#include <QApplication>

WindowSet::WindowSet() : mainWindow(new MainWindow)
{
    mainWindow->setDialogs({[this] { return orificeDialog(); }, [this] { return loadUnitDialog(); },
                            [this] { return languageDialog(); }});
}

WindowSet::~WindowSet()
{
    delete mainWindow; // owns the dialogs
}

OrificeDialog* WindowSet::orificeDialog()
{
    if (!orificeDialog_)
        mainWindow->letOrificeDialogRead(made(orificeDialog_));
    return orificeDialog_;
}

LoadUnitDialog* WindowSet::loadUnitDialog()
{
    return made(loadUnitDialog_);
}

LanguageDialog* WindowSet::languageDialog()
{
    return made(languageDialog_);
}

// A dialog is a child of the main window: it makes its keys and writes its texts in the language in force
// when it is made, and hears every later language change through the main window.
template <class Dialog>
Dialog* WindowSet::made(Dialog*& dialog)
{
    if (!dialog)
        dialog = new Dialog(mainWindow);
    return dialog;
}

std::unique_ptr<WindowSet> CreateWindowSet()
{
    // The application title; not a display name, which the window system would append to every title.
    QApplication::setApplicationName(QStringLiteral("Brisvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(platform::WithReadableSelection(QApplication::palette()));
    platform::LoadFonts();
    i18n::SelectAutomaticLanguage(); // first: the windows then write their texts once, in this language
    return std::make_unique<WindowSet>();
}
