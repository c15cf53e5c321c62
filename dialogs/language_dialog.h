// The language dialog: "Automatic" or one of the table's languages, applied to every window on OK.
// Its own texts are English in every language.
#pragma once

#include "platform/form.h"

class QComboBox;
class QLabel;

namespace platform {
class Image;
class SpeedButton;
} // namespace platform

class LanguageDialog : public platform::Form {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent);

    platform::Image* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    platform::SpeedButton* SpeedButton1 = nullptr;

    void FormCreate();
    void SpeedButton1Click();

    // The 42 × 42 globe picture.
    static QImage GlobePicture(qreal devicePixelRatio = 1.0);
};
