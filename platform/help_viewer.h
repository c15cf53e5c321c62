// The help viewer: an in-program window that shows the help document of the language in force.
// The program names its help file "brisvane-<Language>.hlp"; the document shipped for that name is the
// HTML file of the same base name in the program's help folder.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Folders searched for help documents, in order: BRISVANE_HELP_DIR if set, the folder installed with the
// program (relative to the executable, then the configured install prefix), the source tree's help/.
QStringList HelpFolders();
// The full path of the document for a help file name, or an empty string when none exists.
QString FindHelpDocument(const QString& helpFileName);

// Shows the contents of the help file; a missing document gives a message box instead.
void ShowHelpContents(const QString& helpFileName);
// Closes the help window if the program opened one.
void QuitHelp();
bool HelpIsShown();

} // namespace platform
