#include "platform/number_text_fit.h"
#include "tests/qt_printers.h"

#include <gtest/gtest.h>

using numtext::Anchor;

namespace {

// A fixed-pitch face of 7 pixels a character, like the readouts' font.
int Mono(const QString& text)
{
    return 7 * int(text.size());
}

} // namespace

TEST(FitsRoom, OnlyBlanksOnTheSideThatRunsOutMayRunOut)
{
    const struct {
        const char* text;
        int room;
        Anchor anchor;
        bool fits;
    } cases[] = {
        {"  1,00 ", 49, Anchor::Right, true},     // exactly as wide as the room
        {"  1,00 ", 35, Anchor::Right, true},     // the leading blanks run out on the left
        {"  1,00 ", 34, Anchor::Right, false},    // the trailing blank places the number: it counts
        {"105792,00 ", 63, Anchor::Right, false}, // one pixel too wide: its leading digit would go
        {"105792,00 ", 70, Anchor::Right, true},
        {"405,75", 41, Anchor::Left, false},
        {"405,75", 42, Anchor::Left, true},
        {"16   ", 14, Anchor::Left, true}, // trailing blanks of a left-aligned cell run out on the right
        {"  16", 14, Anchor::Left, false}, // leading blanks of a left-aligned cell do not
        {"", 0, Anchor::Left, true},
        {"   ", 0, Anchor::Right, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numtext::FitsRoom(QString::fromLatin1(c.text), c.room, c.anchor, Mono), c.fits)
            << '"' << c.text << "\" in " << c.room;
}

TEST(WholeOrNothing, NumberThatDoesNotFitBecomesTheMarkOrNothing)
{
    EXPECT_EQ(numtext::WholeOrNothing(QStringLiteral("  1,00 "), 60, Anchor::Right, Mono),
              QStringLiteral("  1,00 "));
    EXPECT_EQ(numtext::WholeOrNothing(QStringLiteral("  105792,00 "), 60, Anchor::Right, Mono),
              QStringLiteral("---"));
    EXPECT_EQ(numtext::WholeOrNothing(QStringLiteral("405,75"), 20, Anchor::Left, Mono), QString());
    EXPECT_EQ(numtext::WholeOrNothing(QStringLiteral("405,75"), 21, Anchor::Left, Mono),
              QStringLiteral("---"));
}

TEST(FirstThatFits, TakesTheCandidatesInOrder)
{
    const QString precise = QStringLiteral(" 123456,7");
    const QString whole = QStringLiteral("123457");
    const QString exponent = QStringLiteral("1,23E05");
    EXPECT_EQ(numtext::FirstThatFits({precise, whole, exponent}, 56, Anchor::Right, Mono), precise);
    EXPECT_EQ(numtext::FirstThatFits({precise, whole, exponent}, 55, Anchor::Right, Mono), whole);
    EXPECT_EQ(numtext::FirstThatFits({precise, exponent, whole}, 49, Anchor::Right, Mono), exponent);
    EXPECT_EQ(numtext::FirstThatFits({precise, whole, exponent}, 41, Anchor::Right, Mono),
              QStringLiteral("---"));
}
