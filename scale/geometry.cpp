#include "scale/geometry.h"

namespace scale {

std::optional<int> RoundPixel(double) { return 0; }
int XFromVelocity(double, int) { return 0; }
double VelocityFromX(int, int) { return 1; }
std::optional<RowScale> FlowRowScale(const hydraulics::FlowState&, bool, int) { return std::nullopt; }
std::optional<RowScale> HeadLossRowScale(const hydraulics::FlowState&, int) { return std::nullopt; }
QString HeadLossText(double) { return {}; }
QString VelocityText(double) { return {}; }
QString FlowText(double, bool) { return {}; }

} // namespace scale
