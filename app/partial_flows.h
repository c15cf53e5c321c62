// The partial-flow buttons, one row per button: what the button sets the flow to, how it looks and
// what a screen reader and the keyboard call it. Rows in the order of PartialFlowBar's buttons, the whole
// flow first; the bar lays them out from right to left.
#pragma once

#include "platform/colours.h"

#include <QColor>

#include <array>
#include <cstddef>

namespace partial_flows {

namespace colours = platform::colours;

// One coloured cell of a button's picture.
struct GlyphCell {
    const char* text;
    QColor ground;
};

struct PartialFlow {
    const char* name; // the button's objectName
    int numerator;    // the flow is FullFlow × numerator ÷ denominator, in this order
    int denominator;
    const char* fractionText; // spoken after the bar's caption: "Teilfüllung 1/2"
    const char* key;          // the keyboard shortcut
    int x;                    // place and width on the bar
    int width;
    int imageWidth; // the picture's width and its cells
    std::array<GlyphCell, 3> cells;
    int cellCount;
};

inline constexpr std::array<PartialFlow, 12> Table{{
    {"A",
     1,
     1,
     "1/1",
     "Alt+6",
     270,
     34,
     30,
     {{{"4", colours::Fuchsia}, {"5", colours::Lime}, {"6", colours::Aqua}}},
     3},
    {"B", 5, 6, "5/6", "Alt+5", 248, 20, 16, {{{"5/6", colours::Aqua}}}, 1},
    {"C", 4, 5, "4/5", "Ctrl+4", 226, 20, 16, {{{"4/5", colours::Lime}}}, 1},
    {"D", 3, 4, "3/4", "Ctrl+Alt+3", 204, 20, 16, {{{"3/4", colours::Fuchsia}}}, 1},
    {"E", 2, 3, "2/3", "Alt+4", 182, 20, 16, {{{"4/6", colours::Aqua}}}, 1},
    {"F", 3, 5, "3/5", "Ctrl+3", 159, 20, 16, {{{"3/5", colours::Lime}}}, 1},
    {"G", 1, 2, "1/2", "Alt+3", 128, 28, 24, {{{"3/6", colours::Aqua}, {"2/4", colours::Fuchsia}}}, 2},
    {"H", 2, 5, "2/5", "Ctrl+2", 105, 20, 16, {{{"2/5", colours::Lime}}}, 1},
    {"I", 1, 3, "1/3", "Alt+2", 83, 20, 16, {{{"2/6", colours::Aqua}}}, 1},
    {"J", 1, 4, "1/4", "Ctrl+Alt+1", 60, 20, 16, {{{"1/4", colours::Fuchsia}}}, 1},
    {"K", 1, 5, "1/5", "Ctrl+1", 38, 20, 16, {{{"1/5", colours::Lime}}}, 1},
    {"L", 1, 6, "1/6", "Alt+1", 16, 20, 16, {{{"1/6", colours::Aqua}}}, 1},
}};

// The whole flow's row.
inline constexpr std::size_t Whole = 0;

// The flow a fraction gives of `full` (the whole flow's row gives `full` itself).
inline float FractionOf(float full, int numerator, int denominator)
{
    return static_cast<float>(double(full) * numerator / denominator);
}

// The row whose fraction of `full` gives `flow`, the first in the table (the whole flow's first); the whole
// flow's row when none does.
inline std::size_t RowOfFlow(float full, float flow)
{
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (FractionOf(full, Table[i].numerator, Table[i].denominator) == flow)
            return i;
    }
    return Whole;
}

} // namespace partial_flows
