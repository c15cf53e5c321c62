// The shared part of the two start-up programs (startup_run.cpp).
#pragma once

class QWidget;

namespace startup {

// Selects the offscreen platform unless the environment names one.
void UseOffscreenUnlessSet();
// Runs the event loop until `watched` is first painted, then prints the peak resident memory.
int RunToFirstPaint(QWidget& watched);

} // namespace startup
