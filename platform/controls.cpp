/*
 * Creates and places the controls a window lays out: each maker creates a widget owned by
 * `parent`, sets its objectName from the Latin-1 control name, then sets its tag, its place and
 * anything its kind needs.
 */
#include "platform/controls.h"

#include "platform/accessible.h"

#include "platform/glyph_button.h"
#include "platform/line_frame.h"
#include "platform/number_readout.h"
#include "platform/tag.h"

#include <QLabel>
#include <QLineEdit>

namespace platform {

namespace {

// The part both label makers share; the caller then gives the label either a corner or a whole
// rectangle.
QLabel* NewLabel(QWidget* parent, const char* name, int tag)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    SetTag(label, tag);
    return label;
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, int tag, QPoint at)
{
    QLabel* label = NewLabel(parent, name, tag);
    label->move(at);
    label->setProperty("AutoSize", true); // grows with its caption
    // The label has no text yet, so this gives it only the size of an empty caption at `at`.
    label->adjustSize();
    return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int tag, const QRect& rect)
{
    QLabel* label = NewLabel(parent, name, tag);
    label->setGeometry(rect);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& rect, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    // Called right after the box is created, before it is named, placed or shown, so the
    // whole-text interface is in place before a screen reader first hears it.
    HearTextWhole(edit);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(rect);
    edit->setFocusPolicy(Qt::StrongFocus);
    return edit;
}

NumberReadout* MakeReadout(QWidget* parent, const char* name, const QRect& rect, const QString& text)
{
    auto* readout = new NumberReadout(parent);
    readout->setObjectName(QString::fromLatin1(name));
    readout->setGeometry(rect);
    // The text is set after the geometry, so the readout lays it out in its final width.
    readout->setText(text);
    return readout;
}

GlyphButton* MakeGlyphButton(QWidget* parent, const char* name, int tag, const QRect& rect)
{
    auto* button = new GlyphButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetTag(button, tag);
    button->setGeometry(rect);
    return button;
}

LineFrame* MakeLineFrame(QWidget* parent, const char* name, int style, const QRect& rect)
{
    auto* frame = new LineFrame(style, parent);
    // Only a non-null name is converted; a null one leaves objectName empty.
    if (name)
        frame->setObjectName(QString::fromLatin1(name));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(rect);
    return frame;
}

} // namespace platform
