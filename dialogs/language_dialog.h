// The language dialog: "Automatic" or one of the table's languages, applied to every window on OK.
// Its own texts are English in every language.
#pragma once

#include "platform/fixed_size_dialog.h"
#include "platform/key_hint.h"

#include <QList>

class QComboBox;
class QLabel;

namespace platform {
class GlyphButton;
} // namespace platform

class LanguageDialog : public platform::FixedSizeDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent);

    // The key of every command of the dialog, each with the control it clicks.
    QList<platform::KeyCommand> keyCommands() const;

private:
    // Controls; the objectName of each in its comment.
    struct Ui {
        QLabel* globePicture = nullptr;            // Image1
        QLabel* languageLabel = nullptr;           // Label1
        QComboBox* languageList = nullptr;         // ComboBox1: "Automatic" and the table's languages
        platform::GlyphButton* okButton = nullptr; // SpeedButton1: applies the language chosen
    };

    void createControls();
    void writeAccessibleTexts();
    void fillLanguageList();
    void applyChosenLanguage();

    Ui ui_;
};
