/*
 * Checks the base layer against fixed answers: random draws, hashing and escaping, calendar
 * arithmetic, and the clocks. The times are written as ISO text and go through At, which throws
 * when the text does not parse, so a mistyped time ends its test. The zone test changes the TZ
 * variable of the whole process and removes it when done.
 */
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "platform/base/Crypto.h"
#include "platform/base/Random.h"
#include "platform/headless/SimulatedClock.h"
#include "platform/net/Http.h"
#include "platform/time/SystemClock.h"

namespace sizzlyn {
namespace {

DateTime At(std::string_view iso) {
    return DateTime::ParseIso(iso).value();
}

TEST(Random, DrawsThePublishedSplitMixSequence) {
    Random random(0);
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafU);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4U);
}

TEST(Random, RangesKeepToTheirBounds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-2, 2));
        EXPECT_NEAR(random.Range(1.0f, 2.0f), 1.5f, 0.5f);
    }
    // The upper end is exclusive for integers: -2 to 2 yields four values, and the fixed seed
    // makes the 200 draws the same in each run. Equal ends, as below, give that one value.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // INT_MAX - INT_MIN does not fit an int, so a width worked out in int would overflow here.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Encodings, MatchTheirStandards) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
    EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16));
}

TEST(DateTime, FollowsTheCalendar) {
    // Ticks of 100 ns counted from the start of year 1: 730,119 days of 864,000,000,000 ticks.
    EXPECT_EQ(DateTime::FromCalendar(2000, 1, 1).ticks, 630'822'816'000'000'000);

    const DateTime time = At("2028-12-31T23:59:58Z");
    // 2028 is a leap year, so its last day is the 366th; it is a Sunday, which counts as 0.
    EXPECT_EQ(time.DayOfYear(), 366);
    EXPECT_EQ(time.DayOfWeek(), 0);
    EXPECT_EQ(time.Date().ToIso(), "2028-12-31T00:00:00Z");
    EXPECT_EQ(time.AddSeconds(2).ToIso(), "2029-01-01T00:00:00Z");
    EXPECT_EQ(time.AddSeconds(-0.25).SecondsSince(time), -0.25);
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
    const DateTime time = At("2027-03-01T09:00:00Z");
    EXPECT_EQ(time.AddDays(1e300).ToIso(), "9999-12-31T23:59:59Z");
    EXPECT_EQ(time.AddSeconds(-INFINITY).ticks, 0);
    // Infinity and huge steps stop at an end of the range, but NaN has no direction and leaves the
    // time as it was.
    EXPECT_EQ(time.AddSeconds(NAN), time);
    EXPECT_EQ(DateTime{LLONG_MIN}.Year(), 1);
}

TEST(DateTime, RefusesWhatIsNoTime) {
    for (const char* text : {"", "2027-03-01", "2027-02-29T09:00:00Z", "2027-03-01 09:00:00Z", "2027-03-01T24:00:00Z",
                             "2027--1-01T09:00:00Z", "abcd-03-01T09:00:00Z"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(Clock, ConvertsInTheZoneOfTheEnvironmentAcrossSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const SystemClock clock;
    // Local times are written with a Z too. Clocks skip from 02:00 to 03:00 in March; in October
    // 02:30 comes twice and is read as the first, still in summer time, so 00:30 UTC.
    for (const auto& [utc, local] : {std::pair{"2027-03-28T00:59:59Z", "2027-03-28T01:59:59Z"},
                                     {"2027-03-28T01:00:00Z", "2027-03-28T03:00:00Z"},
                                     {"2027-10-31T00:30:00Z", "2027-10-31T02:30:00Z"},
                                     {"2027-10-31T02:00:00Z", "2027-10-31T03:00:00Z"}}) {
        EXPECT_EQ(clock.ToLocal(At(utc)).ToIso(), local);
        EXPECT_EQ(clock.ToUtc(At(local)).ToIso(), utc);
    }
    unsetenv("TZ");
}

TEST(Clock, AJumpMovesTheWallClockAlone) {
    SimulatedClock clock(At("2027-03-01T09:00:00Z"));
    for (int frame = 0; frame < 3600; ++frame) clock.Advance(1.0 / 60);
    clock.JumpWallClock(-3600);

    // 3600 frames make one minute, 09:01, and the jump takes an hour off. A sixtieth of a second
    // is 166,666.67 ticks, so rounding each frame to whole ticks would end 1,200 ticks off.
    EXPECT_EQ(clock.UtcNow(), At("2027-03-01T08:01:00Z"));
    EXPECT_NEAR(clock.SecondsSinceLaunch(), 60, 1e-9);
}

}  // namespace
}  // namespace sizzlyn
