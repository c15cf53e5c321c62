// The help documents: one per language, found under the name the language machinery gives the help file,
// titled, with working links, and written with the program's own captions in that language.
#include "i18n/text_table.h"
#include "platform/help_viewer.h"
#include "tests/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Texts of every language block that the guide names: the main window's captions, units and tool-bar
// hints, the copy key's hint and what a screen reader says after it, the flow model's warnings, both
// dialogs' titles and captions, the load-unit grid's headings.
const int NamedOffsets[] = {3,   5,   7,   9,   11,  13,  17,  23,  25,  27,  29,  31,  33,  36,
                            38,  40,  42,  44,  46,  60,  61,  90,  91,  101, 103, 105, 107, 109,
                            111, 114, 116, 201, 203, 205, 207, 900, 901, 902, 903, 904};

QString HelpFileOf(int language)
{
    return QStringLiteral("brisvane-") + i18n::LoadText(1000 + language) + QStringLiteral(".hlp");
}

// Every internal link of the document and every anchor name it defines.
void CollectAnchors(const QTextDocument& doc, QSet<QString>& links, QSet<QString>& names)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString href = format.anchorHref();
            if (href.startsWith(u'#'))
                links.insert(href.mid(1));
            for (const QString& name : format.anchorNames())
                names.insert(name);
        }
    }
}

class HelpDocument : public ::testing::TestWithParam<int> {};

TEST_P(HelpDocument, IsFoundUnderTheLanguagesHelpFileName)
{
    const QString helpFile = HelpFileOf(GetParam());
    const QString path = platform::FindHelpDocument(helpFile);
    ASSERT_FALSE(path.isEmpty()) << helpFile.toStdString();
    EXPECT_EQ(QFileInfo(path).fileName(), QFileInfo(helpFile).completeBaseName() + QStringLiteral(".html"));
}

TEST_P(HelpDocument, HasATitleWorkingLinksAndTheProgramsCaptions)
{
    const QString path = platform::FindHelpDocument(HelpFileOf(GetParam()));
    ASSERT_FALSE(path.isEmpty());
    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(path));
    EXPECT_FALSE(browser.documentTitle().trimmed().isEmpty());

    QSet<QString> links, names;
    CollectAnchors(*browser.document(), links, names);
    EXPECT_GE(links.size(), 8) << "a table of contents";
    for (const QString& link : links)
        EXPECT_TRUE(names.contains(link)) << "no anchor for #" << link.toStdString();

    const QString text = browser.toPlainText();
    const int base = 10000 + 1000 * GetParam();
    for (const int offset : NamedOffsets) {
        const QString caption = i18n::LoadText(base + offset).trimmed();
        EXPECT_TRUE(text.contains(caption)) << "offset " << offset << ": \"" << caption.toStdString() << "\"";
    }
    // The texts that are the same in every language.
    for (const char* fixed :
         {"Eingabewert ist zu klein !", "Select Language", "Language Selection", "Automatic"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(fixed))) << fixed;
}

// The lookup of the shipped program: the test programs' own folder set aside, only the installed layout
// counts. A probe document is written where an installed program finds it, ../share/brisvane/help from
// the executable's folder, and removed again.
class InstalledHelpFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        testFolder = platform::HelpFolders().value(0);
        platform::UseHelpFolder({});
        ASSERT_TRUE(QDir().mkpath(installed));
        QFile file(QDir(installed).filePath(probe + QStringLiteral(".html")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>Probe</title></head><body>Probe</body></html>");
    }
    void TearDown() override
    {
        QFile::remove(QDir(installed).filePath(probe + QStringLiteral(".html")));
        // The folders stay: test programs running at the same time may be writing their own probe there.
        platform::UseHelpFolder(testFolder);
    }

    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/brisvane/help"));
    const QString probe = QStringLiteral("brisvane-Probe%1").arg(QCoreApplication::applicationPid());
    QString testFolder;
};

TEST_F(InstalledHelpFolder, IsFoundRelativeToTheExecutable)
{
    const QString path = platform::FindHelpDocument(probe + QStringLiteral(".hlp"));
    EXPECT_EQ(QDir::cleanPath(path), QDir(installed).filePath(probe + QStringLiteral(".html")));
}

TEST_F(InstalledHelpFolder, NamesNoFolderOfTheSourceTree)
{
    const QStringList folders = platform::HelpFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(QDir::cleanPath(folders[0]), installed);
    const QString sourceHelp = QDir::cleanPath(QStringLiteral(BRISVANE_SOURCE_HELP_DIR));
    for (const QString& folder : folders)
        EXPECT_NE(QDir::cleanPath(folder), sourceHelp);
}

TEST_F(InstalledHelpFolder, TheTestProgramsFolderIsSearchedFirst)
{
    platform::UseHelpFolder(QStringLiteral(BRISVANE_SOURCE_HELP_DIR));
    EXPECT_EQ(QFileInfo(platform::FindHelpDocument(QStringLiteral("brisvane-English.hlp"))).absolutePath(),
              QFileInfo(QStringLiteral(BRISVANE_SOURCE_HELP_DIR "/brisvane-English.html")).absolutePath());
    // The probe is still found behind it.
    EXPECT_FALSE(platform::FindHelpDocument(probe + QStringLiteral(".hlp")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, HelpDocument, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return i18n::LoadText(1000 + info.param).toStdString();
                         });

} // namespace
