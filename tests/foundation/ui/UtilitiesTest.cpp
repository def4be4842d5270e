/*
 * Checks the small helpers of the interface: short forms of numbers and times, a page fetched over
 * HTTP, native preferences and three components that act on their object. The ToolHelper tests are
 * plain tables of input and expected text, whereas the UtilitiesTest cases need the engine to run
 * routines and frames.
 */
#include <limits>
#include <stdexcept>

#include "foundation/ui/utilities/ButtonScaler.h"
#include "foundation/ui/utilities/CanvasDynamicAdjust.h"
#include "foundation/ui/utilities/PlayerPrefsNative.h"
#include "foundation/ui/utilities/Rotate.h"
#include "foundation/ui/utilities/ToolHelper.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

using namespace ToolHelper;
namespace PlayerPrefsNative = Hw::Utils::PlayerPrefsNative;

template <class Number>
using Cases = std::initializer_list<std::pair<Number, std::string_view>>;

TEST(ToolHelper, ShortensLargeNumbers) {
    // Whole results drop their decimals and others get two. The unit is chosen before rounding, so
    // 999999 stays in thousands and becomes "1000 K". From 1e15 the units are letters, a new one
    // every factor of 1000: 26 letters later, at 1e93, comes "aa", and "az" at 1e168 is the last.
    for (const auto& [number, text] : Cases<double>{{-0.5, "0"},
                                                    {999.9, "999"},
                                                    {1000, "1 K"},
                                                    {1500, "1.50 K"},
                                                    {999'999, "1000 K"},
                                                    {1e6, "1 M"},
                                                    {2.5e9, "2.50 B"},
                                                    {1e15, "1 a"},
                                                    {2e93, "2 aa"},
                                                    {3e168, "3 az"},
                                                    {1e171, ""},
                                                    {std::numeric_limits<double>::infinity(), ""}})
        EXPECT_EQ(FormatDouble(number), text) << number;

    // Unlike the doubles, every shortened number has two decimals. 1.125 is an exact tie and goes
    // up to 1.13, where rounding to even would give 1.12. From 1e15 on an exponent takes the place
    // of a unit.
    for (const auto& [number, text] : Cases<std::int64_t>{{-5000, "-5000"},
                                                          {999, "999"},
                                                          {1000, "1.00 K"},
                                                          {1125, "1.13 K"},
                                                          {999'999'999'999'999, "1000.00 T"},
                                                          {1'000'000'000'000'000, "1.00e15"}})
        EXPECT_EQ(FormatLong(number), text);

    EXPECT_EQ(FormatMultiplier(2), "2.00");
    EXPECT_EQ(FormatFloat(3), "3");
    EXPECT_EQ(FormatFloat(1.256f), "1.26");
}

TEST(ToolHelper, WritesTheTimeOfADayAndReadsStaffNames) {
    // Negative times count as zero, fractions are cut off and whole days are dropped: 90000 -
    // 86400 = 3600 seconds, which is one hour.
    for (const auto& [seconds, text] : Cases<double>{
             {-5, "00:00:00"}, {59.9, "00:00:59"}, {3661, "01:01:01"}, {86'400, "00:00:00"}, {90'000, "01:00:00"}})
        EXPECT_EQ(GetTextTime(seconds), text);

    EXPECT_EQ(GuardString2Int("GUARD2"), 2);
    EXPECT_EQ(GuardString2Int(""), 1);
    EXPECT_EQ(WorkerString2Int("worker4"), 4);
    // The prefix has to match in case as well; a name that does not fit counts as number 1.
    EXPECT_EQ(WorkerString2Int("Worker4"), 1);
}

using UtilitiesTest = EngineTest;

struct CannedHttp final : IHttp {
    // Answers before Send returns, so the waiting routine must cope with a reply that is already
    // there.
    void Send(HttpRequest, Completion done) override { done(response); }
    bool WaitUntilIdle(double) override { return true; }

    HttpResponse response;
};

// Writes through the pointer when the reply is in, so the string must outlive the routine's last
// step.
Routine ReadPage(std::string* page) {
    *page = co_await GetHtmlFromUri("http://localhost/");
}

TEST_F(UtilitiesTest, ReadsTheFirstEightyCharactersOfAGoodPage) {
    auto& http = static_cast<CannedHttp&>(*(platform.http = std::make_unique<CannedHttp>()));
    // The last character takes two bytes in UTF-8, which makes 80 characters but 81 bytes. A cut
    // after 80 bytes would split it.
    const std::string eighty = std::string(79, 'a') + "é";
    for (const int status : {0, 200, 298, 299, 404}) {
        http.response = {.status = status, .body = eighty + "more"};
        // Starts out with a text, so an empty page shows that the routine did write its result.
        std::string page = "unread";
        Spawn<Component>().StartRoutine(ReadPage(&page));
        Step(2);
        EXPECT_EQ(page, status == 200 || status == 298 ? eighty : "") << status;
    }
}

struct HalfBrokenPreferences final : INativePreferences {
    std::optional<std::string> GetString(std::string_view, std::string_view) override { return "stored"; }
    std::optional<int> GetInt(std::string_view, int) override { throw std::runtime_error("no such method"); }
};

TEST_F(UtilitiesTest, NativePreferencesFallBackToTheDefault) {
    // Asked before the test installs any native preferences.
    EXPECT_EQ(PlayerPrefsNative::GetString("consent", "default"), "default");

    platform.nativePreferences = std::make_unique<HalfBrokenPreferences>();
    EXPECT_EQ(PlayerPrefsNative::GetString("consent", "default"), "stored");
    EXPECT_EQ(PlayerPrefsNative::GetInt("consent", 7), 7);
    errors.Expect("PlayerPrefsNative GetInt is error: no such method");
}

TEST_F(UtilitiesTest, RotateTurnsClockwiseAndTheCanvasMatchFollowsTheAspect) {
    const Object& wheel = Spawn<Rotate>().Owner();
    Advance(0.5);
    // Half a second gives 50 degrees, so the wheel turns 100 degrees a second, and clockwise is
    // negative.
    EXPECT_NEAR(wheel.rotation, -50, 0.1);

    EXPECT_NEAR(CanvasDynamicAdjust::MatchFor(4.0f / 3), 0, 0.001);
    EXPECT_NEAR(CanvasDynamicAdjust::MatchFor(16.0f / 9), 0.571, 0.001);
}

TEST_F(UtilitiesTest, AButtonScalerKeepsTheScaleOfItsStart) {
    const auto& scaler = Spawn<ButtonScaler>();
    // Set after the spawn but before the first frame, so the scaler must note the scale at its
    // start and not when it is created. The later change to 3 must not replace it.
    scaler.Owner().scale = Vec2(2);
    Advance(0.1);
    scaler.Owner().scale = Vec2(3);
    Advance(0.1);
    EXPECT_EQ(scaler.OriginScale(), Vec2(2));
}

}  // namespace
}  // namespace sizzlyn
