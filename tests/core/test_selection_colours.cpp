// Selected text is readable: white on a blue of the style's hue with a contrast of at least 4.5:1, set in the
// palette the whole program takes, and nothing else of that palette changed.
#include "platform/selection_colours.h"
#include "tests/wcag_contrast.h"

#include <gtest/gtest.h>

namespace {

// The selection of Qt's Fusion style, the program's style: white on this blue.
constexpr QColor FusionHighlight{48, 140, 198};

QPalette FusionLikePalette()
{
    QPalette palette(QColor(239, 239, 239));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, FusionHighlight);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

TEST(WcagContrast, GivesTheGuidelinesFigures)
{
    struct Case {
        QColor a, b;
        double contrast;
    };
    const Case cases[] = {
        {Qt::white, Qt::black, 21.0},
        {Qt::black, Qt::white, 21.0},
        {QColor(119, 119, 119), Qt::white, 4.48}, // the grey that just misses AA
        {FusionHighlight, Qt::white, 3.69},       // the style's own selection
        {Qt::red, Qt::red, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(wcag::Contrast(c.a, c.b), c.contrast, 0.01) << c.a.name().toStdString();
}

TEST(SelectionColours, SelectedTextReachesTheTextContrastInActiveAndInactiveWindows)
{
    const QPalette palette = platform::WithReadableSelection(FusionLikePalette());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        SCOPED_TRACE(group);
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor ground = palette.color(group, QPalette::Highlight);
        EXPECT_GE(wcag::Contrast(text, ground), wcag::TextContrast);
        EXPECT_EQ(text, QColor(Qt::white));
        // The style's blue, only darker.
        EXPECT_NEAR(ground.hueF() * 360, FusionHighlight.hueF() * 360, 3.0);
        EXPECT_LT(ground.valueF(), FusionHighlight.valueF());
    }
}

TEST(SelectionColours, NothingButTheSelectionChanges)
{
    const QPalette before = FusionLikePalette();
    const QPalette after = platform::WithReadableSelection(before);
    for (int group = QPalette::Active; group <= QPalette::Inactive; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::Highlight || role == QPalette::HighlightedText)
                continue;
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            EXPECT_EQ(after.color(g, r), before.color(g, r)) << "group " << group << ", role " << role;
        }
    }
    EXPECT_EQ(after.color(QPalette::Disabled, QPalette::Highlight), QColor(145, 145, 145));
}

} // namespace
