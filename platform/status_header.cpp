#include "platform/status_header.h"

#include "platform/accessible.h"
#include "platform/line_frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

StatusHeader::StatusHeader(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QString StatusHeader::sectionText(int section) const
{
    return section == 0 || section == 1 ? texts_[section] : QString();
}

void StatusHeader::setSectionText(int section, const QString& text)
{
    if (section != 0 && section != 1)
        return;
    const bool changed = texts_[section] != text;
    texts_[section] = text;
    if (section == 0)
        firstWidth_ = QFontMetrics(font()).horizontalAdvance(text) + 8;
    update();
    if (changed)
        AnnounceNameChange(this); // a screen reader hears the header by its warning
}

int StatusHeader::sectionWidth(int section) const
{
    if (section == 0)
        return firstWidth_;
    return section == 1 ? std::max(0, width() - firstWidth_) : 0;
}

void StatusHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::ButtonText));
    const QRect first(0, 0, firstWidth_, height());
    const QRect second(firstWidth_, 0, sectionWidth(1), height());
    for (const QRect& r : {first, second}) {
        if (r.width() <= 0)
            continue;
        DrawBevel(p, r, Relief::Raised);
        p.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   r == first ? texts_[0] : texts_[1]);
    }
}

} // namespace platform
