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
    };
    for (const auto& [number, format, text] : cases) EXPECT_EQ(FormatNumber(number, format), text) << format;
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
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
