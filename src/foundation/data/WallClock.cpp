#include "foundation/data/WallClock.h"

#include <cmath>

#include "engine/Host.h"
#include "foundation/data/rules/Saturate.h"

namespace sizzlyn {
namespace {
DateTime Epoch() {
    return DateTime::FromCalendar(2000, 1, 1);
}
}  // namespace

double WallClock::Now() {
    return ConvertToUnixTime(Host().clock->UtcNow());
}

double WallClock::ConvertToUnixTime(DateTime time) {
    return time.SecondsSince(Epoch());
}

DateTime WallClock::ConvertFromUnixTime(double timeStamp) {
    return Epoch().AddSeconds(timeStamp);
}

int WallClock::GetHours(float totalSeconds) {
    return Saturate(totalSeconds / 3600);
}

int WallClock::GetMinutes(float totalSeconds) {
    return Saturate(std::fmod(totalSeconds / 60, 60));
}

int WallClock::GetSeconds(float totalSeconds) {
    return Saturate(std::fmod(totalSeconds, 60));
}

}  // namespace sizzlyn
