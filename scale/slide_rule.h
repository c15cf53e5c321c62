// The slide rule's pictures: the three logarithmic scales on the scale box and the hairline with its
// thumb on the scale box and the thumb strip. Drawing only, on two canvases; the widget that shows them
// and takes the drag is SlideRuleWidget.
#pragma once

#include "hydraulics/flow_model.h"
#include "hydraulics/flow_unit.h"
#include "platform/colours.h"
#include "platform/pixel_canvas.h"
#include "scale/geometry.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace scale {

class SlideRule {
public:
    // `scales` is the white scale box, `strip` the grey thumb strip above it. On the scales 0.1 m/s lies at
    // x = 10 and each decade of velocity is decadeWidth pixels wide; scaleHeight is the scale box's height.
    SlideRule(platform::PixelCanvas& scales, platform::PixelCanvas& strip, int decadeWidth = 250,
              int scaleHeight = 70);

    int decadeWidth() const { return decadeWidth_; }
    int scaleHeight() const { return scaleHeight_; }
    // The width of the last label drawn, kept modulo 256 and carried between rows and drawings: a power
    // of ten that has no room wipes out that many pixels before it.
    std::uint8_t lastLabelWidth() const { return lastLabelWidth_; }

    // Redraws the ruled lines, ticks and labels of the three rows, the flow row in `unit`, and leaves the
    // scale box in XOR mode, without a hairline. Rows without defined anchors are left without ticks.
    void drawScales(const hydraulics::FlowState& state, hydraulics::FlowUnit unit);
    // XOR-draws the hairline at x on the scale box: drawing it twice at the same x restores the box.
    void drawHairline(int x);
    // Clears the strip and copies the thumb picture so that its column 8 stands under a hairline at x.
    void drawThumb(int x);
    // Draws a label or leaves it out; returns the new right edge of the row's labels. A label that would
    // not lie wholly inside the scale box is left out, a power of ten too.
    int placeScaleLabel(int x, int prev, int y, const QString& text);

    // The labels standing on the scale box since the last drawing of the scales: each label's text and the
    // cell it covers. A label wiped out by a power of ten is no longer among them.
    struct Label {
        QRect cell;
        QString text;
    };
    const std::vector<Label>& drawnLabels() const { return drawnLabels_; }

    // The thumb picture, 18 × 16 logical pixels at the given pixel ratio: a dark-blue grip mark with grey
    // grooves, centred on column 8, on a ground of the strip's grey (or of `ground`), which also fills the
    // two columns on its right.
    static QImage thumbPicture(qreal devicePixelRatio = 1.0, const QColor& ground = platform::colours::Gray);

    static constexpr int ThumbWidth = 18;
    static constexpr int ThumbHeight = 16;
    static constexpr int ThumbCentre = 8;

private:
    struct RowTicks;
    void drawRow(int baseY, const std::optional<RowScale>& row, const RowTicks& ticks);
    const QImage& thumb();
    const QString& labelText(int n, int divisor);

    platform::PixelCanvas& scales_;
    platform::PixelCanvas& strip_;
    int decadeWidth_;
    int scaleHeight_;
    std::uint8_t lastLabelWidth_ = 0;
    QImage thumb_;
    // The label texts of the rows, written with the decimal separator in force when they were made.
    QHash<int, QString> labels_;
    std::vector<Label> drawnLabels_;
    QChar labelSeparator_;
};

} // namespace scale
