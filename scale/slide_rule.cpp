#include "scale/slide_rule.h"

#include "platform/colours.h"
#include "platform/number_text.h"

#include <QPainter>

#include <algorithm>

namespace scale {

namespace colours = platform::colours;

// The ticks of a row: n = i · 10^j for j = 0 … lastDecade and i = firstI … lastI; the label shows
// n / labelDivisor; x = rounded((log10 n − shift) · s − o).
struct SlideRule::RowTicks {
    int firstI;
    int lastI;
    int lastDecade;
    int shift;
    int labelDivisor;
};

SlideRule::SlideRule(platform::PixelCanvas& scales, platform::PixelCanvas& strip, int decadeWidth,
                     int scaleHeight)
    : scales_(scales), strip_(strip), decadeWidth_(decadeWidth), scaleHeight_(scaleHeight)
{
}

void SlideRule::drawScales(const hydraulics::FlowState& state, hydraulics::FlowUnit unit)
{
    const int c = RoundPixel((scaleHeight_ - 10) / 3.0L).value_or(0);
    drawnLabels_.clear();
    const QChar separator = numtext::Separators::current().decimal;
    if (separator != labelSeparator_) { // the labels were written with another decimal separator
        labels_.clear();
        labelSeparator_ = separator;
    }
    scales_.setPenMode(platform::PenMode::Copy);
    scales_.setBrushColor(Qt::white);
    scales_.fillRect(0, 0, scales_.width(), scales_.height());
    scales_.setTextAlign(platform::TextAlign::BottomCenter);

    const int end = 2 * decadeWidth_ + 10;
    for (int r = 1; r <= 3; ++r) {
        scales_.setPenColor(colours::Silver);
        scales_.line(end, r * c, 10, r * c);
        scales_.setPenColor(Qt::black);
        scales_.line(end, r * c + 1, 10, r * c + 1);
    }
    drawRow(c, FlowRowScale(state, unit, decadeWidth_), RowTicks{1, 9, 2, 0, 1});
    drawRow(2 * c, VelocityRowScale(decadeWidth_), RowTicks{2, 10, 2, 1, 100});
    drawRow(3 * c, HeadLossRowScale(state, decadeWidth_), RowTicks{1, 9, 3, 1, 10});

    scales_.setPenColor(Qt::black);
    scales_.setPenMode(platform::PenMode::Xor);
}

void SlideRule::drawRow(int baseY, const std::optional<RowScale>& row, const RowTicks& ticks)
{
    if (!row)
        return;
    int prev = 1;
    int decade = 1;
    for (int j = 0; j <= ticks.lastDecade; ++j, decade *= 10) {
        for (int i = ticks.firstI; i <= ticks.lastI; ++i) {
            const int n = i * decade;
            const std::optional<int> x = TickX(*row, n, ticks.shift);
            if (!x)
                continue;
            scales_.setPenColor(colours::Black);
            scales_.line(*x, baseY, *x, baseY - 4);
            prev = placeScaleLabel(*x, prev, baseY - 3, labelText(n, ticks.labelDivisor));
        }
    }
}

const QString& SlideRule::labelText(int n, int divisor)
{
    const int key = n * 1000 + divisor; // n < 10000, divisor 1, 10 or 100
    const auto known = labels_.constFind(key);
    if (known != labels_.cend())
        return *known;
    return *labels_.insert(key, numtext::FormatShortest(static_cast<double>(n) / divisor));
}

int SlideRule::placeScaleLabel(int x, int prev, int y, const QString& text)
{
    const int k = RoundPixel((scaleHeight_ - 10) / 6.0L + 2).value_or(0);
    const int w = scales_.textWidth(text);
    scales_.setBrushColor(colours::White);
    if (!LabelInsideBox(x, w, scales_.width())) // cut at the edge it would read as another number
        return prev;
    const bool fits = x - prev > w / 2.0 + 2;
    if (!fits && !text.contains(u'1'))
        return prev;
    if (!fits) { // a power of ten is always shown: it wipes out the label before it
        scales_.fillRect(prev - lastLabelWidth_, y - k, prev, y);
        const QRect wiped(QPoint(prev - lastLabelWidth_, y - k), QPoint(prev - 1, y - 1));
        std::erase_if(drawnLabels_, [&](const Label& l) { return l.cell.intersects(wiped); });
    }
    scales_.setPenColor(colours::Black);
    scales_.setTextAlign(platform::TextAlign::BottomCenter);
    drawnLabels_.push_back({scales_.textOut(x, y, text), text});
    lastLabelWidth_ = static_cast<std::uint8_t>(w);
    return x + lastLabelWidth_ / 2;
}

void SlideRule::drawHairline(int x)
{
    x = std::clamp(x, -PixelLimit, PixelLimit);
    // XOR on white: aqua shows red, grey shows dark grey; the same pair drawn again restores the box.
    scales_.setPenMode(platform::PenMode::Xor);
    scales_.setPenColor(colours::Aqua);
    scales_.line(x, 0, x, scaleHeight_);
    scales_.setPenColor(colours::Gray);
    scales_.line(x + 1, 0, x + 1, scaleHeight_);
    scales_.setPenColor(Qt::black);
}

void SlideRule::drawThumb(int x)
{
    x = std::clamp(x, -PixelLimit, PixelLimit);
    strip_.setPenMode(platform::PenMode::Copy);
    strip_.setBrushColor(colours::Gray);
    strip_.fillRect(0, 0, strip_.width(), strip_.height());
    strip_.copyRect(QPoint(x - ThumbCentre, 0), this->thumb(), QRect(0, 0, ThumbWidth, ThumbHeight));
}

const QImage& SlideRule::thumb()
{
    // Made at the strip's pixel ratio, so that the copy is one to one in device pixels and stays crisp.
    if (thumb_.isNull() || thumb_.devicePixelRatio() != strip_.devicePixelRatio())
        thumb_ = thumbPicture(strip_.devicePixelRatio());
    return thumb_;
}

QImage SlideRule::thumbPicture(qreal devicePixelRatio, const QColor& ground)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage image(qRound(ThumbWidth * dpr), qRound(ThumbHeight * dpr), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A grip with three grooves, tapering to a point over the hairline (column 8).
    const QRect blue[] = {{6, 1, 5, 1}, {5, 2, 7, 8}, {6, 10, 5, 1}, {7, 11, 3, 1}, {8, 12, 1, 3}};
    for (const QRect& r : blue)
        p.fillRect(r, colours::Navy);
    for (int groove : {4, 6, 8})
        p.fillRect(QRect(6, groove, 5, 1), colours::Gray);
    return image;
}

} // namespace scale
