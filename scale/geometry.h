// Slide-rule geometry: the mapping between velocity and x on the scales, the scale factors of the
// three rows, and the texts of the readouts and the Reynolds warning. Pure arithmetic, no drawing.
//
// x is in the scale box's coordinates: 0.1 m/s at x = 10, 1 m/s at decadeWidth + 10, 10 m/s at
// 2 · decadeWidth + 10. "Rounded" is to the nearest integer, halves to even. log10 a is taken as
// ln a / ln 10 and 10^a as e^(a · ln 10), in long double; only s and o of a row are narrowed to float.
#pragma once

#include "hydraulics/flow_model.h"
#include "hydraulics/flow_unit.h"
#include "platform/rounding.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace scale {

// Pixel positions are kept within ±PixelLimit so that no integer overflows, whatever the state.
constexpr int PixelLimit = 1 << 20;

// Rounds to the nearest integer, halves to even, clamped to ±PixelLimit; NaN gives nullopt.
inline std::optional<int> RoundPixel(long double x)
{
    return platform::RoundHalfEven(x, PixelLimit);
}

// log10 a as ln a / ln 10.
long double Log10(long double a);
// Log10(n), the same to the last bit, for the whole numbers the rows' ticks stand at: i · 10^j with
// i = 1 … 9 and j = 0 … 3 come from a table made once by Log10, all other n from Log10 itself.
long double TickLog10(int n);

// rounded((log10 v + 1) · W) + 10. A velocity that is not positive (or NaN) lies at -PixelLimit, an
// infinite one at +PixelLimit + 10: far outside the box, never an overflow.
int XFromVelocity(double velocity, int decadeWidth);
// e^(ln 10 · (x − 10) / W) / 10, the inverse of XFromVelocity on whole pixels. Needs W > 0.
double VelocityFromX(int x, int decadeWidth);

// Pixels per decade (s) and offset (o) of a row, both narrowed to 32 bits.
struct RowScale {
    float s = 0;
    float o = 0;
};
// The flow row in the unit shown; nullopt when the state has no defined flow at the anchors.
std::optional<RowScale> FlowRowScale(const hydraulics::FlowState& state, hydraulics::FlowUnit unit,
                                     int decadeWidth);
// The head-loss row; nullopt when the loss at an anchor is not positive and finite (e.g. L = 0, ζ = 0).
std::optional<RowScale> HeadLossRowScale(const hydraulics::FlowState& state, int decadeWidth);
// The velocity row: s = W and o = −10, so that its ticks lie where XFromVelocity puts the velocity.
RowScale VelocityRowScale(int decadeWidth);

// Whether a label `textWidth` pixels wide, centred on x (its left edge at x − textWidth / 2, integer
// division), lies wholly inside a box `boxWidth` pixels wide. A label that would be cut at an edge is left
// out, so that no label reads as another number ("20" for "200").
bool LabelInsideBox(int x, int textWidth, int boxWidth);

// x of the tick for the whole number n: rounded((log10 n − shift) · s − o). The velocity and head-loss
// rows use shift 1, the flow row 0. nullopt when the position is not a number.
std::optional<int> TickX(const RowScale& row, int n, int shift);

// The three readouts as the main window shows them, with the user's separators; "---" for a value
// that is not finite, and for a head loss below 0.
QString HeadLossText(double headLoss); // "#0.0  " below 100, "##0   " from 100 on
QString VelocityText(double velocity); // "  #0.00 "
// The flow in the unit shown: " ###0.0" from 10 of the unit on, "  #0.00" below, and below 1 of the unit
// up to three more decimals, as many as three significant digits need ("  0,0139").
QString FlowText(double flowM3h, hydraulics::FlowUnit unit);
// The Reynolds warning's number: " Re = " followed by the Reynolds number in the pattern "#,000E-00".
QString ReynoldsText(double reynolds);
// The flow box's texts for a flow, best first: FlowText, then shorter forms for a flow too large for the
// box, which read back as nearly the same flow (whole units, then fewer and fewer significant digits with
// an exponent), or for a flow below 10 of its unit the same digits without blanks. The box shows the
// first that fits it.
QStringList FlowTexts(double flowM3h, hydraulics::FlowUnit unit);

// Whether the state has results to show beside its flow: a computable state whose flow gives a velocity
// that a 32-bit number holds, positive and finite, a positive and finite stored velocity, and a finite
// head loss. A state that the formulas could not follow (left behind by a rejected input, or a diameter
// so large that the velocity vanishes) has none: its velocity and head loss read "---" rather than
// numbers of an earlier state.
bool HasResults(const hydraulics::FlowState& state, double headLoss);

} // namespace scale
