// The slide rule room of the main window: scales, hairline, readouts, warnings and the drag.
#include "app/druckv.h"

#include "scale/geometry.h"
#include "scale/slide_rule.h"

void TForm1::DrawScales() {}
void TForm1::DrawHairline(int, bool) {}
void TForm1::PaintBox2Paint() { DrawScales(); }
void TForm1::PaintBox2MouseDown() {}
void TForm1::PaintBox2MouseMove(int) {}
void TForm1::PaintBox2MouseUp() {}
int TForm1::dragMinX() const { return 10; }
int TForm1::dragMaxX() const { return 510; }
void TForm1::writeReadouts() {}
void TForm1::showReynoldsWarning(const hydraulics::HeadLossResult&) {}
void TForm1::confinePointer(bool) {}
