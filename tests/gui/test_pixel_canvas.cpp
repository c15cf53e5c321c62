// The pixel canvas against Qt's own painter: the same rectangles, lines, XOR lines, texts and copies,
// partly outside the picture, give the same pixels at pixel ratios 1 and 2 (where the canvas writes the
// pixels itself) and 1.5 (where it paints).
#include "platform/fonts.h"
#include "platform/pixel_canvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int Width = 60;
constexpr int Height = 30;

QImage Blank(qreal ratio)
{
    QImage image(qRound(Width * ratio), qRound(Height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// A small picture to copy, in two colours, at the given ratio.
QImage Stamp(qreal ratio)
{
    QImage image(qRound(8 * ratio), qRound(6 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::darkBlue);
    QPainter p(&image);
    p.fillRect(QRect(2, 1, 3, 4), Qt::yellow);
    return image;
}

// The same drawing, once by the canvas and once by a painter on an image of the same size and ratio.
struct Drawing {
    explicit Drawing(qreal ratio) : canvas(Width, Height, ratio), reference(Blank(ratio)), painter(&reference)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        platform::LoadFonts();
        canvas.setFont(platform::ShellDlgFont(11, true));
    }

    void fill(const QRect& r, const QColor& colour, platform::PenMode mode)
    {
        canvas.setPenMode(mode);
        canvas.setBrushColor(colour);
        canvas.fillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        painter.setCompositionMode(mode == platform::PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                                  : QPainter::CompositionMode_SourceOver);
        painter.fillRect(r, colour);
    }
    // An axis-aligned line drawn by the canvas, the rectangle it covers by the painter.
    void line(QPoint from, QPoint to, const QRect& covered, const QColor& colour, platform::PenMode mode)
    {
        canvas.setPenMode(mode);
        canvas.setPenColor(colour);
        canvas.line(from.x(), from.y(), to.x(), to.y());
        painter.setCompositionMode(mode == platform::PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                                  : QPainter::CompositionMode_SourceOver);
        painter.fillRect(covered, colour);
    }
    void text(QPoint at, const QString& text)
    {
        canvas.setPenColor(Qt::black);
        canvas.setBrushColor(Qt::white);
        canvas.setTextAlign(platform::TextAlign::TopLeft);
        const QRect cell = canvas.textOut(at.x(), at.y(), text);
        const qreal ratio = reference.devicePixelRatio();
        QImage rendered(qRound(cell.width() * ratio), qRound(cell.height() * ratio), QImage::Format_RGB32);
        rendered.setDevicePixelRatio(ratio);
        rendered.fill(Qt::white);
        QPainter p(&rendered);
        p.setFont(canvas.font());
        p.setPen(Qt::black);
        p.drawText(QPoint(0, QFontMetrics(canvas.font()).ascent()), text);
        p.end();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(cell.topLeft(), rendered);
    }
    void copy(QPoint to, const QImage& source)
    {
        const QRect from(0, 0, 8, 6);
        canvas.copyRect(to, source, from);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal ratio = source.devicePixelRatio();
        painter.drawImage(QRect(to, from.size()), source,
                          QRectF(from.topLeft() * ratio, QSizeF(from.size()) * ratio));
    }

    platform::PixelCanvas canvas;
    QImage reference;
    QPainter painter;
};

class PixelCanvasRatio : public ::testing::TestWithParam<qreal> {};

TEST_P(PixelCanvasRatio, DrawsWhatAPainterDraws)
{
    using platform::PenMode;
    Drawing d(GetParam());
    d.fill(QRect(-5, -3, 20, 10), Qt::red, PenMode::Copy);                  // cut at the top-left corner
    d.fill(QRect(50, 20, 30, 30), QColor(0x12, 0x34, 0x56), PenMode::Copy); // cut at the bottom-right
    d.line({20, 25}, {20, 2}, QRect(20, 3, 1, 23), Qt::black, PenMode::Copy);
    d.line({5, 12}, {45, 12}, QRect(5, 12, 40, 1), Qt::darkGreen, PenMode::Copy);
    d.line({10, 0}, {10, 30}, QRect(10, 0, 1, 30), Qt::cyan, PenMode::Xor); // over red, white and green
    d.line({11, 0}, {11, 30}, QRect(11, 0, 1, 30), Qt::gray, PenMode::Xor);
    d.line({59, 0}, {59, 40}, QRect(59, 0, 1, 40), Qt::cyan, PenMode::Xor); // the last column, past the end
    d.text({24, 4}, QStringLiteral("0,5"));
    d.text({52, 16}, QStringLiteral("100")); // runs off the right edge
    d.text({-4, 22}, QStringLiteral("2"));   // starts left of the picture
    d.copy({-3, 14}, Stamp(GetParam()));
    d.copy({30, 26}, Stamp(GetParam()));
    d.copy({56, 0}, Stamp(GetParam()));
    d.copy({8, 8}, Stamp(1.0)); // a picture of another ratio
    d.fill(QRect(30, 8, 6, 6), Qt::yellow, PenMode::Xor);
    // Far off the picture, where a coordinate times the pixel ratio would no longer fit an int: nothing.
    d.fill(QRect(1 << 30, 4, 8, 8), Qt::red, PenMode::Copy);
    d.fill(QRect(-(1 << 30), 4, 8, 8), Qt::red, PenMode::Xor);
    d.copy({(1 << 30) + 7, 0}, Stamp(GetParam()));
    d.text({-(1 << 30), 4}, QStringLiteral("10"));
    d.painter.end();

    const QImage& drawn = d.canvas.image();
    ASSERT_EQ(drawn.size(), d.reference.size());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ASSERT_EQ(drawn.pixel(x, y), d.reference.pixel(x, y)) << "device pixel " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Ratios, PixelCanvasRatio, ::testing::Values(1.0, 2.0, 1.5),
                         [](const ::testing::TestParamInfo<qreal>& info) {
                             return info.param == 1.0   ? std::string("One")
                                    : info.param == 2.0 ? std::string("Two")
                                                        : std::string("OneAndAHalf");
                         });

} // namespace
