#include "app/window_set.h"

#include "app/accessibility.h"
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
    i18n::SetWindows({mainWindow});
    InstallAccessibility(mainWindow);
    i18n::SetLanguageAppliedHandler([this] { applyLanguageToMade(); });
}

WindowSet::~WindowSet()
{
    i18n::SetLanguageAppliedHandler({});
    i18n::SetWindows({});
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

QList<QWidget*> WindowSet::madeWindows() const
{
    QList<QWidget*> windows{mainWindow};
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{orificeDialog_, loadUnitDialog_, languageDialog_}) {
        if (dialog)
            windows << dialog;
    }
    return windows;
}

// A dialog is a child of the main window; once made it takes the language in force and its keys and
// accessible texts, as it would have taken them with the main window.
template <class Dialog>
Dialog* WindowSet::made(Dialog*& dialog)
{
    if (dialog)
        return dialog;
    dialog = new Dialog(mainWindow);
    InstallAccessibility(dialog);
    i18n::AddWindow(dialog);
    ApplyAccessibleTexts(dialog, mainWindow);
    return dialog;
}

// The last step of every language application: the load-unit grid's texts, then the accessible names.
void WindowSet::applyLanguageToMade()
{
    if (loadUnitDialog_)
        loadUnitDialog_->writeFixtureTexts();
    for (QWidget* window : madeWindows())
        ApplyAccessibleTexts(window, mainWindow);
}

std::unique_ptr<WindowSet> CreateWindowSet()
{
    // The application title; not a display name, which the window system would append to every title.
    QApplication::setApplicationName(QStringLiteral("Brisvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(platform::WithReadableSelection(QApplication::palette()));
    platform::LoadFonts();
    auto set = std::make_unique<WindowSet>();
    i18n::SelectAutomaticLanguage();
    return set;
}
