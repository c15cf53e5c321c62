// The help viewer: an in-program window that shows the help document of the language in force.
// The program names its help file "brisvane-<Language>.hlp"; the document shipped for that name is the
// HTML file of the same base name in the program's help folder.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Folders searched for help documents, in order: the folder given to UseHelpFolder, if any, then the
// folder installed with the program: ../share/brisvane/help from the executable's folder, then the one
// under the install prefix. The program itself names no other place, so it can be moved as a whole.
QStringList HelpFolders();
// Searches this folder first; an empty text drops it. The test programs use the source tree's help/.
void UseHelpFolder(const QString& folder);
// The full path of the document for a help file name, or an empty string when none exists.
QString FindHelpDocument(const QString& helpFileName);

// Shows the contents of the help file; a missing document gives a message box instead.
void ShowHelpContents(const QString& helpFileName);
// Closes the help window if the program opened one.
void QuitHelp();
bool HelpIsShown();

} // namespace platform
