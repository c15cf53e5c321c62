#include "scale/slide_rule.h"

namespace scale {

SlideRule::SlideRule(platform::Canvas& scales, platform::Canvas& strip) : scales_(scales), strip_(strip) {}
void SlideRule::DrawScales(const hydraulics::FlowState&, bool) {}
void SlideRule::DrawHairline(int, bool) {}
int SlideRule::PlaceScaleLabel(int, int prev, int, const QString&) { return prev; }
QImage SlideRule::ThumbPicture() { return QImage(16, 16, QImage::Format_RGB32); }

} // namespace scale
