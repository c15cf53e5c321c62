// The slide rule's pictures: the three logarithmic scales on the scale box and the hairline with its
// thumb on the scale box and the thumb strip. Drawing only; the readouts are the main window's.
#pragma once

#include "hydraulics/flow_model.h"
#include "platform/canvas.h"

#include <QImage>

#include <cstdint>

namespace scale {

class SlideRule {
public:
    // `scales` is the white scale box (520 × 70), `strip` the grey thumb strip (520 × 16) above it.
    SlideRule(platform::Canvas& scales, platform::Canvas& strip);

    int DecadeWidth = 250;
    int ScaleHeight = 70;
    std::uint8_t LastLabelWidth = 0; // kept modulo 256, carried between rows and drawings

    // Redraws the ruled lines, ticks and labels of the three rows and leaves the scale box in XOR mode.
    // Rows without defined anchors are left without ticks.
    void DrawScales(const hydraulics::FlowState& state, bool unitsM3h);
    // XOR-draws the hairline at x; with `thumb` also clears the strip and copies the thumb picture to x.
    void DrawHairline(int x, bool thumb);
    // Draws a label or leaves it out; returns the new right edge of the row's labels.
    int PlaceScaleLabel(int x, int prev, int y, const QString& text);

    // The 16 × 16 thumb picture: grey ground with a dark-blue grip mark.
    static QImage ThumbPicture();

private:
    platform::Canvas& scales_;
    platform::Canvas& strip_;
    QImage thumb_;
};

} // namespace scale
