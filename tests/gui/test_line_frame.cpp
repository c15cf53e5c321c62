// The frames of one-pixel lines as the windows show them: a bevel's light and dark edges (the dark ones over
// the corners they share), the black outline, and the inside left to what lies beneath.
#include "platform/line_frame.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

TEST(LineFrame, DrawsItsEdgesAndLeavesItsInsideToWhatLiesBeneath)
{
    const QColor White(255, 255, 255), Grey(128, 128, 128), Black(0, 0, 0), Beneath(1, 2, 3);
    const struct {
        const char* what;
        int style;
        QColor topLeft; // the top and left edges
        QColor bottomRight;
    } cases[] = {
        {"raised", QFrame::Panel | QFrame::Raised, White, Grey},
        {"sunken", QFrame::Panel | QFrame::Sunken, Grey, White},
        {"outline", QFrame::Box, Black, Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget ground;
        ground.resize(20, 10);
        QPalette palette = ground.palette();
        palette.setColor(QPalette::Window, Beneath);
        ground.setPalette(palette);
        ground.setAutoFillBackground(true);
        platform::LineFrame frame(c.style, &ground);
        frame.setGeometry(2, 2, 12, 6); // columns 2 … 13, rows 2 … 7
        const QImage image = ground.grab().toImage();
        EXPECT_EQ(image.pixelColor(2, 2), c.topLeft);
        EXPECT_EQ(image.pixelColor(8, 2), c.topLeft);
        EXPECT_EQ(image.pixelColor(2, 5), c.topLeft);
        EXPECT_EQ(image.pixelColor(8, 7), c.bottomRight);
        EXPECT_EQ(image.pixelColor(13, 4), c.bottomRight);
        EXPECT_EQ(image.pixelColor(13, 2), c.bottomRight) << "the top-right corner is the right edge's";
        EXPECT_EQ(image.pixelColor(2, 7), c.bottomRight) << "the bottom-left corner is the bottom edge's";
        EXPECT_EQ(image.pixelColor(7, 4), Beneath) << "inside";
        EXPECT_EQ(image.pixelColor(1, 1), Beneath) << "outside";
    }
}
