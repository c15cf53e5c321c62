/*
 * Lays two labels over a button-face widget: section 0 as wide as its text plus eight pixels,
 * section 1 the rest. Text changes and resizes place both labels again; painting draws only the
 * ground and raised edges beneath them.
 */
#include "platform/status_header.h"

#include "platform/accessible.h"
#include "platform/line_frame.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace platform {

StatusHeader::StatusHeader(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    for (QLabel*& section : sections_) {
        section = new QLabel(this);
        section->setTextFormat(Qt::PlainText);
        section->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        section->setContentsMargins(4, 0, 0, 0);
        section->setForegroundRole(QPalette::ButtonText);
    }
    placeSections();
}

QString StatusHeader::sectionText(int section) const
{
    // Indices other than 0 and 1 give an empty string; setSectionText ignores them.
    return section == 0 || section == 1 ? sections_[section]->text() : QString();
}

void StatusHeader::setSectionText(int section, const QString& text)
{
    if (section != 0 && section != 1)
        return;
    // Checked before setting, so only a real change is announced; the layout is redone either way.
    const bool changed = sections_[section]->text() != text;
    sections_[section]->setText(text);
    if (section == 0)
        firstWidth_ = QFontMetrics(font()).horizontalAdvance(text) + 8;
    placeSections();
    update();
    if (changed)
        AnnounceNameChange(this); // a screen reader hears the header by its warning
}

int StatusHeader::sectionWidth(int section) const
{
    if (section == 0)
        return firstWidth_;
    // Clamped at zero: a header narrower than section 0 leaves section 1 empty, and paintEvent
    // skips its bevel.
    return section == 1 ? std::max(0, width() - firstWidth_) : 0;
}

QRect StatusHeader::sectionRect(int section) const
{
    return section == 0 ? QRect(0, 0, firstWidth_, height())
                        : QRect(firstWidth_, 0, sectionWidth(1), height());
}

void StatusHeader::placeSections()
{
    for (int section : {0, 1})
        sections_[section]->setGeometry(sectionRect(section));
}

void StatusHeader::resizeEvent(QResizeEvent*)
{
    placeSections();
}

// The button face and the sections' edges; the labels draw their texts over them.
void StatusHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    for (int section : {0, 1}) {
        if (sectionRect(section).width() > 0)
            DrawBevel(p, sectionRect(section), Relief::Raised);
    }
}

} // namespace platform
