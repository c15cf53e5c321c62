/*
 * Builds the panel's captions, its two boxes with their starting texts and the close arrow at
 * fixed pixel places, then hides it. Clicking the arrow only re-emits closeRequested, so the owner
 * decides what closing does.
 */
#include "app/loss_coefficient_panel.h"

#include "i18n/tags.h"
#include "platform/controls.h"
#include "platform/glyph_button.h"
#include "platform/glyphs.h"

#include <QLabel>
#include <QLineEdit>

LossCoefficientPanel::LossCoefficientPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    // At y 22, just below the 22-pixel-high tool bar.
    setGeometry(0, 22, 175, 51);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The boxes take the window's face, not the fixed-width face of the other number boxes.
    zetaLabel_ = platform::MakeLabel(this, "Label15", Tag::ZetaSumLabel, QPoint(13, 8));
    zetaEdit_ = platform::MakeEdit(this, "EZeta", QRect(92, 3, 50, 21), QStringLiteral("0"));
    zetaEdit_->setFont(font());
    lengthLabel_ = platform::MakeLabel(this, "Label13", Tag::PipeLengthLabel, QPoint(13, 30));
    lengthEdit_ = platform::MakeEdit(this, "ELaen", QRect(92, 27, 50, 21), QStringLiteral("100"));
    lengthEdit_->setFont(font());
    lengthUnit_ = platform::MakeLabel(this, "Label14", Tag::Metres, QPoint(146, 30));
    closeButton_ = platform::MakeGlyphButton(this, "SpeedButton2", 0, QRect(157, 1, 16, 16));
    closeButton_->setGlyph(platform::glyphs::UpArrow(), 1);
    connect(closeButton_, &QToolButton::clicked, this, &LossCoefficientPanel::closeRequested);
    hide();
}

void LossCoefficientPanel::resetValues()
{
    // The same texts the constructor writes, so a reset panel reads as a new one: a ζ sum of 0 and
    // 100 m of pipe.
    zetaEdit_->setText(QStringLiteral("0"));
    lengthEdit_->setText(QStringLiteral("100"));
}
