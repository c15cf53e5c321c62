// Frames of one-pixel lines: the bevel painter, and a frame that draws a bevel or an outline around its
// rectangle.
#pragma once

#include <QFrame>

class QPainter;

namespace platform {

// Raised: light top and left edges, dark bottom and right; sunken the other way round.
enum class Relief { Flat, Raised, Sunken };

// Draws the one-pixel edges of `r`: white and grey; nothing when flat or when `r` is too small for them.
void DrawBevel(QPainter& p, const QRect& r, Relief relief);

// A frame whose QFrame shape and shadow choose its lines: a panel raised or sunken is a bevel
// (DrawBevel), a box a black outline; any other shape draws nothing. It paints no ground of its own.
class LineFrame : public QFrame {
    Q_OBJECT
public:
    explicit LineFrame(int style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
