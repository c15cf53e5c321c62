// Reading the slide rule back from its pictures (a canvas, or what a box shows): colours, tick columns,
// hairline columns, blank areas.
#pragma once

#include "hydraulics/flow_model.h"
#include "platform/pixel_canvas.h"
#include "tests/start_state.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <set>

namespace probes {

inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor Silver(192, 192, 192);
inline const QColor Grey(128, 128, 128);
inline const QColor Red(255, 0, 0);
inline const QColor DarkGrey(127, 127, 127);
inline const QColor Fuchsia(255, 0, 255);

// A picture read in logical pixels: the colour of (x, y) is that of its top-left device pixel, black
// outside, as the canvas reads its own pixels.
class Picture {
public:
    Picture(const QImage& image) : image_(image) {}
    Picture(const platform::PixelCanvas& canvas) : image_(canvas.image()) {}
    int width() const { return static_cast<int>(image_.width() / image_.devicePixelRatio()); }
    int height() const { return static_cast<int>(image_.height() / image_.devicePixelRatio()); }
    QColor pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width() || y >= height())
            return Qt::black;
        const qreal dpr = image_.devicePixelRatio();
        return image_.pixelColor(int(x * dpr), int(y * dpr));
    }

private:
    QImage image_;
};

// Row r has its base line at y = 20 r; its ticks cover y = 20 r − 3 … 20 r, its labels end above them.
inline int BaseY(int row)
{
    return 20 * row;
}

// Columns of the row's tick marks inside the box: black over the three pixels between label and line.
inline std::set<int> TickColumns(const Picture& c, int row)
{
    std::set<int> ticks;
    const int y = BaseY(row);
    for (int x = 0; x < c.width(); ++x)
        if (c.pixel(x, y - 3) == Black && c.pixel(x, y - 2) == Black && c.pixel(x, y - 1) == Black)
            ticks.insert(x);
    return ticks;
}

// Columns that show the hairline on the white top pixel row of the scale box.
inline std::set<int> RedColumns(const Picture& c)
{
    std::set<int> red;
    for (int x = 0; x < c.width(); ++x)
        if (c.pixel(x, 0) == Red)
            red.insert(x);
    return red;
}

inline bool HasDarkPixel(const Picture& c, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (c.pixel(x, y).lightness() < 128)
                return true;
    return false;
}

inline bool AllWhite(const Picture& c, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (c.pixel(x, y) != White)
                return false;
    return true;
}

inline bool ShowsNoNumberWord(const QString& text)
{
    return !text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
           !text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

} // namespace probes
