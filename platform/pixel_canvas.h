// A pixel canvas: a drawing surface backed by an image, with the few operations the slide rule and the
// orifice sketch need, all in logical pixels and exact to the pixel:
//   - lines leave out their end point, filled rectangles their right and bottom edges;
//   - pen mode copy or XOR (source XOR destination), never antialiased;
//   - text at a point with top-left or bottom-centre alignment, on an opaque ground of the brush colour.
// The image may have a device pixel ratio above 1; logical geometry stays the same and axis-aligned
// lines and rectangles cover whole device pixels, so the picture stays crisp.
// At a whole pixel ratio (1 or 2 on most screens) rectangles, lines, texts and copies in opaque colours
// are written straight into the image's pixels, with the same result as a painter: the slide rule's
// hundreds of one-pixel ticks and labels per redraw cost a painter many times more. Other ratios, other
// colours and polygons go through a painter.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;

namespace platform {

enum class PenMode { Copy, Xor };
enum class PenStyle { Solid, DashDot };
enum class TextAlign { TopLeft, BottomCenter };

class PixelCanvas {
public:
    PixelCanvas();
    PixelCanvas(int width, int height, qreal devicePixelRatio = 1.0);
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    // Makes a fresh image of the given size, filled with `fill`; keeps pen, brush, mode and font.
    void reset(int width, int height, qreal devicePixelRatio, const QColor& fill);

    int width() const { return width_; }
    int height() const { return height_; }
    qreal devicePixelRatio() const { return image_.devicePixelRatio(); }
    // The picture; drawing still in progress is finished first.
    const QImage& image() const;
    // Puts back a picture taken from image() earlier (the same size and pixel ratio); drawing goes on over
    // it, the picture given stays as it is.
    void restore(const QImage& picture);

    void setPenColor(const QColor& c) { penColor_ = c; }
    QColor penColor() const { return penColor_; }
    void setPenStyle(PenStyle s) { penStyle_ = s; }
    void setBrushColor(const QColor& c) { brushColor_ = c; }
    QColor brushColor() const { return brushColor_; }
    void setPenMode(PenMode m) { penMode_ = m; }
    PenMode penMode() const { return penMode_; }
    void setFont(const QFont& f);
    const QFont& font() const { return font_; }
    void setTextAlign(TextAlign a) { textAlign_ = a; }
    TextAlign textAlign() const { return textAlign_; }

    // A line from (x1, y1) to (x2, y2) in the pen colour; the end point is not painted.
    void line(int x1, int y1, int x2, int y2);
    // The rectangle (left, top)–(right, bottom), right and bottom edges excluded, in the brush colour.
    void fillRect(int left, int top, int right, int bottom);
    // A filled polygon: brush inside, pen outline.
    void polygon(const std::vector<QPoint>& points);
    // Text at (x, y) with the current alignment, on the brush colour; returns the rectangle it covered.
    QRect textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    // Copies `source` (logical rectangle `from`) one to one onto this canvas at `to`.
    void copyRect(const QPoint& to, const QImage& source, const QRect& from);

    // The colour of the logical pixel (x, y) (its top-left device pixel); black outside.
    QColor pixel(int x, int y) const;

private:
    void fillDeviceRect(const QRect& logical, const QColor& colour);
    // Whether a picture of `size` at `topLeft` lies wholly outside the canvas.
    bool missesCanvas(const QPoint& topLeft, const QSize& size) const;
    // Copies the device pixels `from` of `source` to the device point `to`, cut at the image's edges;
    // false when the pixels cannot be copied one to one (another format or pixel ratio).
    bool writeImage(const QPoint& to, const QImage& source, const QRect& from);
    // One painter stays open across drawing calls (opening one per call would cost more than the
    // drawing); reading the image ends it.
    QPainter& painter();
    void endPainting() const;

    QImage image_;
    int wholeRatio_ = 1; // the image's pixel ratio when it is a whole number, else 0
    int width_ = 0;
    int height_ = 0;
    QColor penColor_ = Qt::black;
    QColor brushColor_ = Qt::white;
    PenStyle penStyle_ = PenStyle::Solid;
    PenMode penMode_ = PenMode::Copy;
    TextAlign textAlign_ = TextAlign::TopLeft;
    QFont font_;
    QFontMetrics metrics_{QFont()};
    int textHeight_ = metrics_.height(); // asked for every label: kept per font
    // Labels come back on every redraw: their widths and rendered cells are kept per text (the font,
    // colours and pixel ratio being those in force; a change of any of them starts afresh).
    struct KnownText {
        int width = 0;
        QImage cell; // the text on its ground, once drawn
        QRgb pen = 0;
        QRgb brush = 0;
    };
    KnownText& known(const QString& text) const;
    // The labels are a few characters long; Qt's own string hash costs more than all the rest of a lookup.
    struct ShortTextHash {
        std::size_t operator()(const QString& text) const noexcept;
    };
    mutable std::unordered_map<QString, KnownText, ShortTextHash> texts_;
    mutable std::unique_ptr<QPainter> painter_;
};

} // namespace platform
