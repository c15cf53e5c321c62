#include "dialogs/language_dialog.h"

#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/image.h"
#include "platform/speed_button.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

LanguageDialog::LanguageDialog(QWidget* parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormI18N"));
    setWindowTitle(QStringLiteral("Language Selection"));
    setFont(platform::ShellDlgFont(11));
    setClientSize(232, 78);

    Image1 = new platform::Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPicture(GlobePicture(devicePixelRatioF()));
    Image1->setGeometry(3, 2, 42, 42);

    Label1 = new QLabel(QStringLiteral("New Language:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(platform::VerdanaFont(11, true));
    Label1->setGeometry(48, 2, 98, 13);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(80, 18, 145, 21);

    SpeedButton1 = new platform::SpeedButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFlat(true);
    SpeedButton1->setCaption(QStringLiteral("&Ok"));
    SpeedButton1->setShortcut(QKeySequence(QStringLiteral("Alt+O")));
    SpeedButton1->setGeometry(8, 48, 217, 25);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { platform::Guarded([this] { SpeedButton1Click(); }); });

    FormCreate();
}

void LanguageDialog::FormCreate()
{
    const int count = i18n::LoadNumber(TextId::LanguageCount);
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("Automatic"));
    for (int i = 1; i <= count; ++i)
        ComboBox1->addItem(i18n::LoadText(TextId::LanguageNames + i));
    ComboBox1->setCurrentIndex(0);
}

void LanguageDialog::SpeedButton1Click()
{
    i18n::ApplyLanguage(ComboBox1->currentIndex());
    close();
}

QImage LanguageDialog::GlobePicture(qreal devicePixelRatio)
{
    QImage image(qRound(42 * devicePixelRatio), qRound(42 * devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF ball(2.5, 2.5, 37, 37);
    p.setPen(QPen(colours::Navy, 1.5));
    p.setBrush(QColor(80, 150, 230));
    p.drawEllipse(ball);
    // Continents in green, meridians and parallels in dark blue.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 60));
    QPainterPath land;
    land.moveTo(10, 12); land.cubicTo(16, 6, 22, 10, 20, 16); land.cubicTo(18, 22, 12, 20, 10, 26);
    land.cubicTo(6, 22, 6, 16, 10, 12);
    land.moveTo(24, 20); land.cubicTo(30, 16, 36, 20, 34, 28); land.cubicTo(30, 34, 26, 32, 24, 20);
    p.drawPath(land);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colours::Navy, 1));
    p.drawEllipse(QRectF(13, 2.5, 16, 37));
    p.drawLine(QPointF(21, 2.5), QPointF(21, 39.5));
    p.drawLine(QPointF(2.5, 21), QPointF(39.5, 21));
    p.drawLine(QPointF(6, 12), QPointF(36, 12));
    p.drawLine(QPointF(6, 30), QPointF(36, 30));
    return image;
}
