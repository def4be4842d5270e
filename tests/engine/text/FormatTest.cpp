#include <limits>

#include <gtest/gtest.h>

#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"

namespace sizzlyn {
namespace {

TEST(NumberFormat, WritesRealsAsDotNetDoes) {
    const struct {
        double number;
        const char* format;
        const char* text;
    } cases[] = {
        {1.125, "F2", "1.13"},
        {-1.125, "F2", "-1.13"},
        {1.005, "F2", "1.01"},
        {999.999, "F2", "1000.00"},
        {-0.001, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {0.0005, "F2", "0.00"},
        {2.5, "F0", "3"},
        {2.5, "0.##", "2.5"},
        {3, "0.##", "3"},
        {1.256, "0.##", "1.26"},
        {0.05, "0.##", "0.05"},
        {7.5, "00", "08"},
        {1234567.891, "N2", "1,234,567.89"},
        {1e15, "0.00e0", "1.00e15"},
        {9.996e20, "0.00e0", "1.00e21"},
        {0.00123, "0.00e0", "1.23e-3"},
        {0, "0.00e0", "0.00e0"},
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3, "", "0.333333333333333"},
        {0, "", "0"},
        {1e14, "", "100000000000000"},
        {1.5e15, "", "1.5E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "G15", "1E-05"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        // Exactly halfway at the fifteenth digit, and a step of the double below and above.
        {1234567890123.125, "", "1234567890123.13"},
        {-1234567890123.125, "F2", "-1234567890123.13"},
        {1234567890123.124755859375, "0.00", "1234567890123.12"},
        {1234567890123.125244140625, "0.##", "1234567890123.13"},
        {2.384185791015625e-7, "", "2.38418579101563E-07"},
        {643073.25, "F2", "643073.25"},
        // Seventeen digits read as halfway at the fifteenth, though the exact value lies below or above it.
        {6.774512264820745e+17, "", "6.77451226482074E+17"},
        {299820373.4738465, "", "299820373.473846"},
        {3.876065703844535e+17, "", "3.87606570384454E+17"},
        {2026625102537.145, "", "2026625102537.15"},
        {97364988744802.75, "", "97364988744802.8"},
        {1e-300 / 3, "", "3.33333333333333E-301"},
    };
    for (const auto& [number, format, text] : cases) EXPECT_EQ(FormatNumber(number, format), text) << number;
}

// Every text here is what .NET writes for the same float (System.Single) with ToString(format) in the invariant
// culture, printed by a small C# program. A float keeps seven digits of its exact value, the seventh rounded half away
// from zero, and the format then rounds those.
TEST(NumberFormat, TakesAFloatToSevenDigitsAsDotNetDoes) {
    const struct {
        float number;
        const char* format;
        const char* text;
    } cases[] = {
        // Exactly halfway at the seventh digit, with a step of the float below and above.
        {643073.25f, "F2", "643073.30"},
        {643073.1875f, "F2", "643073.20"},
        {643073.3125f, "0.##", "643073.3"},
        {39483.125f, "0.00", "39483.13"},
        {39483.12109375f, "0.00", "39483.12"},
        {39483.12890625f, "0.00", "39483.13"},
        {-643073.25f, "", "-643073.3"},
        {-39483.125f, "N2", "-39,483.13"},
        {1048576.5f, "F0", "1048577"},
        {9999999.5f, "", "1E+07"},
        {0.00048828125f, "", "0.0004882813"},
        {-0.00048828125f, "0.00e0", "-4.88e-4"},
        {-0.00048828125f, "F2", "0.00"},
        // Seven digits first, then the format's: no second look at the digits that were dropped.
        {1234.5625f, "", "1234.563"},
        {1234.5625f, "F2", "1234.56"},
        {1.005f, "F2", "1.01"},
        {12345675.0f, "F2", "12345680.00"},
        {16777215.0f, "", "1.677722E+07"},
        // Prices, zero, and the ends of the range.
        {4.99f, "0.00", "4.99"},
        {19.99f, "0.##", "19.99"},
        {99.99f, "F0", "100"},
        {0.1f, "", "0.1"},
        {0.3f, "0.00", "0.30"},
        {0.0f, "F2", "0.00"},
        {-0.0f, "", "0"},
        {3.4028235e38f, "", "3.402823E+38"},
        {1e-45f, "", "1.401298E-45"},
        // Nine digits read as halfway at the seventh, though the exact value lies below or above it.
        {2271396495360.0f, "", "2.271396E+12"},
        {44439764992.0f, "", "4.443976E+10"},
        {864479150080.0f, "", "8.644792E+11"},
        {0.0325373150408268f, "", "0.03253732"},
    };
    for (const auto& [number, format, text] : cases) EXPECT_EQ(FormatNumber(number, format), text) << number;
}

TEST(NumberFormat, KeepsEveryDigitOfAnInteger) {
    EXPECT_EQ(FormatNumber(0, "D2"), "00");
    EXPECT_EQ(FormatNumber(-5, "D2"), "-05");
    EXPECT_EQ(FormatNumber(100, "D2"), "100");
    EXPECT_EQ(FormatNumber(120000, "N0"), "120,000");
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Format, FillsPlaceholdersAndLeavesBadOnesAsWritten) {
    EXPECT_EQ(Format("{1:D2}:{0:00} {2} {{0}} {{{0}}}", 5, 7, "left"), "07:05 left {0} {5}");
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");
    for (const char* bad : {"{1}", "{", "{0", "}", "{}", "{x}", "{-1}", "{0x}", "{99999999999999999999999}"}) {
        EXPECT_EQ(Format(bad, 1), bad);
    }
}

}  // namespace
}  // namespace sizzlyn
