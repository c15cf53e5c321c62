/*
 * Builds a fixed-size dialog with a painted globe, an English caption, a language list and an OK
 * button. OK passes the chosen list index to the i18n layer and closes the dialog. The constructor
 * first makes the controls, then fills the list, and only then assigns keys and accessible texts,
 * because both of those read ui_.okButton and the other control pointers. In the list, index 0 is
 * "Automatic" and indexes 1 to count are the table's languages.
 */
#include "dialogs/language_dialog.h"

#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/glyph_button.h"
#include "platform/guard.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The 42 × 42 globe picture.
QImage GlobePicture(qreal devicePixelRatio)
{
    // The pixel size is scaled by the ratio, so a ratio of 1.5 gives 63 × 63 pixels. Setting the
    // ratio on the image keeps the painter in 42 × 42 logical units.
    QImage image(qRound(42 * devicePixelRatio), qRound(42 * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The ball runs from 2.5 to 39.5, which keeps the 1.5-wide outline inside the 42-unit image.
    const QRectF ball(2.5, 2.5, 37, 37);
    p.setPen(QPen(platform::colours::Navy, 1.5));
    p.setBrush(QColor(80, 150, 230));
    p.drawEllipse(ball);
    // Continents in green, meridians and parallels in dark blue.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 60));
    QPainterPath land;
    land.moveTo(10, 12);
    land.cubicTo(16, 6, 22, 10, 20, 16);
    land.cubicTo(18, 22, 12, 20, 10, 26);
    land.cubicTo(6, 22, 6, 16, 10, 12);
    land.moveTo(24, 20);
    land.cubicTo(30, 16, 36, 20, 34, 28);
    land.cubicTo(30, 34, 26, 32, 24, 20);
    p.drawPath(land);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(platform::colours::Navy, 1));
    // A narrow ellipse from x 13 to 29, centred on the x = 21 meridian line below it.
    p.drawEllipse(QRectF(13, 2.5, 16, 37));
    p.drawLine(QPointF(21, 2.5), QPointF(21, 39.5));
    p.drawLine(QPointF(2.5, 21), QPointF(39.5, 21));
    p.drawLine(QPointF(6, 12), QPointF(36, 12));
    p.drawLine(QPointF(6, 30), QPointF(36, 30));
    return image;
}

} // namespace

LanguageDialog::LanguageDialog(QWidget* parent) : platform::FixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("FormI18N"));
    setWindowTitle(QStringLiteral("Language Selection"));
    setFont(platform::ShellDlgFont(11));
    setClientSize(232, 78);

    createControls();
    fillLanguageList();
    platform::AssignKeys(keyCommands());
    writeAccessibleTexts();
}

QList<platform::KeyCommand> LanguageDialog::keyCommands() const
{
    return {{ui_.okButton, QKeySequence(QStringLiteral("Alt+O"))}};
}

// The same in every language, as the dialog's own texts: written once.
void LanguageDialog::writeAccessibleTexts()
{
    platform::NameButtonsByCaptionOrHint(this);
    platform::NameInputs({{ui_.languageList, ui_.languageLabel, {}}});
    platform::DescribeByKeys(keyCommands());
}

void LanguageDialog::createControls()
{
    ui_.globePicture = new QLabel(this);
    ui_.globePicture->setObjectName(QStringLiteral("Image1"));
    ui_.globePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The ratio is read once, at construction, so the pixmap keeps the ratio in force at that
    // moment.
    ui_.globePicture->setPixmap(QPixmap::fromImage(GlobePicture(devicePixelRatioF())));
    ui_.globePicture->setGeometry(3, 2, 42, 42);

    // The dialog's own texts are English in every language: its controls have no tag.
    ui_.languageLabel = platform::MakeLabel(this, "Label1", 0, QRect(48, 2, 98, 13));
    ui_.languageLabel->setText(QStringLiteral("New Language:"));
    ui_.languageLabel->setFont(platform::VerdanaFont(11, true));

    ui_.languageList = new QComboBox(this);
    ui_.languageList->setObjectName(QStringLiteral("ComboBox1"));
    ui_.languageList->setEditable(false);
    ui_.languageList->setGeometry(80, 18, 145, 21);

    ui_.okButton = platform::MakeGlyphButton(this, "SpeedButton1", 0, {8, 48, 217, 25});
    ui_.okButton->setFlat(true);
    ui_.okButton->setText(QStringLiteral("&Ok"));
    // The click runs through Guarded, just like the handlers of the other dialogs.
    connect(ui_.okButton, &QToolButton::clicked, this,
            [this] { platform::Guarded([this] { applyChosenLanguage(); }); });
}

void LanguageDialog::fillLanguageList()
{
    // If the count is 0 or less, the loop adds nothing and only "Automatic" is listed.
    const int count = i18n::LoadNumber(TextId::LanguageCount);
    ui_.languageList->clear();
    ui_.languageList->addItem(QStringLiteral("Automatic"));
    // With a count of 3, the texts at LanguageNames + 1, + 2 and + 3 become list indexes 1, 2 and
    // 3.
    for (int i = 1; i <= count; ++i)
        ui_.languageList->addItem(i18n::LoadText(TextId::LanguageNames + i));
    ui_.languageList->setCurrentIndex(0);
}

void LanguageDialog::applyChosenLanguage()
{
    // The index is passed as it stands, with 0 for the "Automatic" entry.
    i18n::ApplyLanguage(ui_.languageList->currentIndex());
    close();
}
