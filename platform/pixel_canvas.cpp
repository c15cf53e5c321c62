/*
 * Draws into a QImage in logical pixels. When the pixel ratio is a whole number and the image is
 * 32-bit RGB, fills and copies write the pixels directly; otherwise a QPainter, created on first
 * use, does the work. The painter is ended before each direct write and before the image is handed
 * out, so the two never write at once. Each string's width is cached on first use, and textOut
 * renders it once on an opaque ground and copies that cell on later calls. setFont drops the
 * cache; reset clears the cached cells.
 */
#include "platform/pixel_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// The dash-dot pattern of a pen: 9 on, 3 off, 3 on, 3 off.
bool DashDotCovers(int step)
{
    // An 18-step cycle: steps 0–8 are drawn, 9–11 skipped, 12–14 drawn, 15–17 skipped.
    const int phase = step % 18;
    return phase < 9 || (phase >= 12 && phase < 15);
}

// The pixel ratio as a whole number, or 0 when it is none.
int WholeRatio(qreal devicePixelRatio)
{
    const int whole = qRound(devicePixelRatio);
    // 2.0 gives 2; 1.5 and 0.5 give 0, which turns the direct pixel paths off.
    return whole >= 1 && devicePixelRatio == whole ? whole : 0;
}

} // namespace

PixelCanvas::PixelCanvas() = default;

PixelCanvas::PixelCanvas(int width, int height, qreal devicePixelRatio)
{
    reset(width, height, devicePixelRatio, Qt::white);
}

PixelCanvas::~PixelCanvas() = default;

QPainter& PixelCanvas::painter()
{
    if (!painter_) {
        // Kept until endPainting, so successive calls share one painter; with antialiasing off,
        // edges stay on whole pixels.
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void PixelCanvas::endPainting() const
{
    // Destroying the painter ends its painting on image_, which direct pixel access and image()
    // rely on.
    painter_.reset();
}

const QImage& PixelCanvas::image() const
{
    endPainting();
    return image_;
}

void PixelCanvas::setFont(const QFont& f)
{
    font_ = f;
    metrics_ = QFontMetrics(font_);
    textHeight_ = metrics_.height();
    // Widths and cells measured with the old font no longer apply.
    texts_.clear();
}

void PixelCanvas::reset(int width, int height, qreal devicePixelRatio, const QColor& fill)
{
    endPainting();
    for (auto& entry : texts_)
        entry.second.cell = QImage(); // drawn again at the new pixel ratio
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // A ratio of 0 or below counts as 1; 100x50 at ratio 1.5 gives a 150x75 image.
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    image_ = QImage(qRound(width_ * dpr), qRound(height_ * dpr), QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    image_.fill(fill);
    wholeRatio_ = WholeRatio(dpr);
}

void PixelCanvas::restore(const QImage& picture)
{
    endPainting();
    image_ = picture;
    // The restored image brings its own ratio, which decides again whether direct writes apply;
    // width_ and height_ are left unchanged.
    wholeRatio_ = WholeRatio(image_.devicePixelRatio());
}

void PixelCanvas::fillDeviceRect(const QRect& logical, const QColor& colour)
{
    if (image_.isNull() || logical.isEmpty())
        return;
    // A translucent colour or another image format goes to QPainter, which blends.
    if (wholeRatio_ != 0 && colour.alpha() == 255 && image_.format() == QImage::Format_RGB32) {
        // Cut to the canvas in logical pixels first, so that no coordinate grows past the canvas.
        const QRect shown = logical & QRect(0, 0, width_, height_);
        if (shown.isEmpty())
            return;
        // Ratio 2 turns (3,4, 5x1) into (6,8, 10x2).
        const QRect device(shown.topLeft() * wholeRatio_, shown.size() * wholeRatio_);
        endPainting();
        const QRgb rgb = colour.rgb();
        // A copy fill covering the whole image is a single QImage::fill.
        if (penMode_ == PenMode::Copy && device == image_.rect()) {
            image_.fill(rgb);
            return;
        }
        // XOR changes the colour channels only; the image's alpha stays opaque.
        const QRgb xorMask = rgb & RGB_MASK;
        uchar* const bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        for (int y = device.top(); y <= device.bottom(); ++y) {
            QRgb* const row = reinterpret_cast<QRgb*>(bits + y * stride) + device.left();
            if (penMode_ == PenMode::Xor)
                std::for_each(row, row + device.width(), [xorMask](QRgb& px) { px ^= xorMask; });
            else
                std::fill_n(row, device.width(), rgb);
        }
        return;
    }
    QPainter& p = painter();
    // Xor uses the raster XOR operation; otherwise colours are drawn over the image.
    p.setCompositionMode(penMode_ == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
    p.fillRect(logical, colour);
}

void PixelCanvas::line(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (penStyle_ == PenStyle::Solid && (dx == 0 || dy == 0)) {
        // Axis-aligned: one rectangle from the start point up to, not including, the end point.
        const QRect r = dx == 0 ? QRect(x1, std::min(y1, y2 + 1), 1, std::abs(dy))
                                : QRect(std::min(x1, x2 + 1), y1, std::abs(dx), 1);
        // From (5,2) to (2,2): dx is -3, so x runs 3, 4, 5 and the end point 2 is left out.
        fillDeviceRect(r, penColor_);
        return;
    }
    // Any other line, or a patterned one: pixel by pixel, one step along the longer axis at a time, the
    // other coordinate interpolated and rounded half away from zero (std::lround).
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // The end point is never drawn; (0,0) to (4,2) takes 4 steps: (0,0), (1,1), (2,1), (3,2).
    for (int i = 0; i < steps; ++i) {
        // The pattern counts steps from the start of this line, so every call begins with a dash.
        if (penStyle_ == PenStyle::DashDot && !DashDotCovers(i))
            continue;
        const int x = x1 + static_cast<int>(std::lround(double(dx) * i / steps));
        const int y = y1 + static_cast<int>(std::lround(double(dy) * i / steps));
        fillDeviceRect(QRect(x, y, 1, 1), penColor_);
    }
}

void PixelCanvas::fillRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    // right and bottom are exclusive: (0,0,3,2) fills 3x2 pixels.
    fillDeviceRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brushColor_);
}

void PixelCanvas::polygon(const std::vector<QPoint>& points)
{
    if (image_.isNull() || points.empty())
        return;
    QPainter& p = painter();
    p.setCompositionMode(penMode_ == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
    p.setBrush(brushColor_);
    // Width 0 gives Qt's cosmetic one-pixel outline.
    p.setPen(QPen(penColor_, 0));
    p.drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())));
}

std::size_t PixelCanvas::ShortTextHash::operator()(const QString& text) const noexcept
{
    std::size_t hash = 14695981039346656037u; // FNV-1a over the UTF-16 code units
    for (const QChar c : text)
        hash = (hash ^ c.unicode()) * 1099511628211u;
    return hash;
}

PixelCanvas::KnownText& PixelCanvas::known(const QString& text) const
{
    auto it = texts_.find(text);
    if (it == texts_.end())
        it = texts_.emplace(text, KnownText{metrics_.horizontalAdvance(text), {}, 0, 0}).first;
    return it->second;
}

int PixelCanvas::textWidth(const QString& text) const
{
    return known(text).width;
}

QRect PixelCanvas::textOut(int x, int y, const QString& text)
{
    KnownText& rendered = known(text);
    const int w = rendered.width;
    const int h = textHeight_;
    const QRect cell =
        textAlign_ == TextAlign::BottomCenter ? QRect(x - w / 2, y - h, w, h) : QRect(x, y, w, h);
    // The cell is returned even when nothing is drawn, so callers always learn the area the text
    // takes.
    if (image_.isNull() || w <= 0 || missesCanvas(cell.topLeft(), cell.size()))
        return cell;
    // The cell is redrawn only when missing or when the pen or brush colour has changed since.
    if (rendered.cell.isNull() || rendered.pen != penColor_.rgb() || rendered.brush != brushColor_.rgb()) {
        // The text on its opaque ground, drawn once into a cell of its own.
        const qreal dpr = image_.devicePixelRatio();
        rendered.cell = QImage(qRound(w * dpr), qRound(h * dpr), QImage::Format_RGB32);
        rendered.cell.setDevicePixelRatio(dpr);
        rendered.cell.fill(brushColor_);
        QPainter p(&rendered.cell);
        p.setFont(font_);
        p.setPen(penColor_);
        p.drawText(QPoint(0, metrics_.ascent()), text);
        rendered.pen = penColor_.rgb();
        rendered.brush = brushColor_.rgb();
    }
    // With the direct copy unavailable, Source mode replaces pixels instead of blending them.
    if (writeImage(cell.topLeft() * wholeRatio_, rendered.cell, rendered.cell.rect()))
        return cell;
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(cell.topLeft(), rendered.cell);
    return cell;
}

void PixelCanvas::copyRect(const QPoint& to, const QImage& source, const QRect& from)
{
    if (image_.isNull() || source.isNull() || missesCanvas(to, from.size()))
        return;
    // The fast path needs the source at exactly the canvas's whole ratio; from is in logical
    // pixels and scaled to device pixels.
    if (source.devicePixelRatio() == wholeRatio_ &&
        writeImage(to * wholeRatio_, source, QRect(from.topLeft() * wholeRatio_, from.size() * wholeRatio_)))
        return;
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Scaling by the source's own ratio draws any source at its logical size.
    p.drawImage(QRect(to, from.size()), source,
                QRectF(from.topLeft() * source.devicePixelRatio(), from.size() * source.devicePixelRatio()));
}

bool PixelCanvas::missesCanvas(const QPoint& topLeft, const QSize& size) const
{
    // True only when the area lies wholly outside; width 10 at x = -10 misses, at x = -9 one
    // column shows.
    return topLeft.x() >= width_ || topLeft.y() >= height_ || topLeft.x() <= -size.width() ||
           topLeft.y() <= -size.height();
}

bool PixelCanvas::writeImage(const QPoint& to, const QImage& source, const QRect& from)
{
    if (wholeRatio_ == 0 || source.devicePixelRatio() != wholeRatio_ ||
        source.format() != QImage::Format_RGB32 || image_.format() != QImage::Format_RGB32)
        return false;
    // The part of `from` inside the source whose target lies inside the image.
    const QPoint shift = to - from.topLeft();
    // Clips against both images: from (0,0, 20x5) to (-5,0) on a 100-wide image copies source
    // columns 5–19 into 0–14.
    const QRect copied = from & source.rect() & image_.rect().translated(-shift);
    // An empty overlap still counts as handled, so callers do not fall back to QPainter.
    if (copied.isEmpty())
        return true;
    endPainting();
    const uchar* const in = source.constBits();
    const qsizetype inStride = source.bytesPerLine();
    uchar* const out = image_.bits();
    const qsizetype outStride = image_.bytesPerLine();
    for (int y = copied.top(); y <= copied.bottom(); ++y) {
        const QRgb* const sourceRow = reinterpret_cast<const QRgb*>(in + y * inStride) + copied.left();
        QRgb* const targetRow =
            reinterpret_cast<QRgb*>(out + (y + shift.y()) * outStride) + copied.left() + shift.x();
        std::copy_n(sourceRow, copied.width(), targetRow);
    }
    return true;
}

QColor PixelCanvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Qt::black;
    endPainting();
    const qreal dpr = image_.devicePixelRatio();
    // Reads the device pixel at the logical pixel's top-left, truncating x times the ratio.
    return image_.pixelColor(int(x * dpr), int(y * dpr));
}

} // namespace platform
