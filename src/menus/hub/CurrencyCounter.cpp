/*
 * Draws a balance that lags behind the real one for show. A change of data rolls the number to the
 * new balance, while a fly-in launches props that each raise the roll's target by a share on
 * arrival. OnUpdate turns the target into text and an icon pulse, and the balance itself is never
 * changed here.
 */
#include "menus/hub/CurrencyCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/Canvas.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"

namespace sizzlyn {
namespace {

constexpr int COIN_PROPS = 5;
constexpr int MOST_RUBY_PROPS = 10;
constexpr double COIN_INTERVAL = 0.06;
constexpr Scatter COIN_FLIGHT{.spread = 1.5f, .inSeconds = 0.25f};
constexpr Scatter RUBY_FLIGHT{.spread = 1, .inSeconds = 0.45f};

constexpr double ROLL_SECONDS = 0.1;
/// Times the root of the seconds gone, it gives the roll's progress.
constexpr double ROLL_RATE = 3.34;
constexpr float PULSE_SCALE = 1.25f;

}  // namespace

std::vector<int> SplitIntoShares(int amount, int count) {
    if (count <= 0) return {};
    std::vector<int> shares(count, amount / count);
    // 17 split into 5 gives 3, 3, 3, 3 and 5, so the shares add up to the amount.
    shares.back() += amount % count;
    return shares;
}

void CurrencyCounter::OnCreate() {
    rollStart = rollTarget = Balance();
    text->SetText(std::to_string(Balance()));
    DataController::instance->onDataChange.Connect(*this, [this] { OnDataChange(); });
}

int CurrencyCounter::Balance() const {
    return currency == Currency::Gold ? DataController::instance->Gold() : DataController::instance->Ruby();
}

void CurrencyCounter::OnDataChange() {
    if (!isLockUpdateData && rollTarget != Balance()) RollTo(Balance());
}

void CurrencyCounter::RollTo(int value) {
    rollTarget = value;
    rollTimeStamp = Time::Now();
    isRolling = true;
}

void CurrencyCounter::OnUpdate() {
    if (!isRolling) return;
    const double elapsed = Time::Now() - rollTimeStamp;
    // Fast at first, then slower. Progress reaches 1 after about 0.09 seconds, just before the
    // roll ends at 0.1.
    const double progress = std::min(std::sqrt(elapsed) * ROLL_RATE, 1.0);
    isRolling = elapsed < ROLL_SECONDS;
    text->SetText(std::to_string(isRolling ? static_cast<int>(std::lerp(rollStart, rollTarget, progress)) : Balance()));
    icon->scale = Vec2(Lerp(PULSE_SCALE, 1.0f, static_cast<float>(progress)));
}

void CurrencyCounter::FlyIn(Vec3 from, int amount) {
    // Gold flies as 5 coins whatever the amount. Rubies fly one by one up to 10: 3 rubies make 3
    // props, 25 make nine of 2 and one of 7.
    const int props = currency == Currency::Gold ? COIN_PROPS : std::min(amount, MOST_RUBY_PROPS);
    if (props > 0) StartRoutine(Launch(from, SplitIntoShares(amount, props)));
}

Routine CurrencyCounter::Launch(Vec3 from, std::vector<int> shares) {
    // Without the lock, OnDataChange would roll to the full balance as soon as the caller adds the
    // amount, before the props arrive.
    isLockUpdateData = true;
    rollStart = rollTarget = Balance();
    for (const int share : shares) {
        StartRoutine(Deliver(from, share));
        co_await (currency == Currency::Gold ? Seconds(COIN_INTERVAL) : NextFrame());
    }
    isLockUpdateData = false;
}

// From 100, with 17 added by the caller meanwhile, the targets are 103, 106, 109, 112 and 117. The
// sum is taken in 64 bits so that it cannot overflow before it is capped.
Routine CurrencyCounter::Deliver(Vec3 from, int share) {
    const Ref<Object> flying = prop.Instantiate(Owner().GetInParent<Canvas>()->Owner(), from);
    co_await ScatterAndFly(flying, icon->Position(), currency == Currency::Gold ? COIN_FLIGHT : RUBY_FLIGHT);
    flying->Destroy();
    PlaySfx(currency == Currency::Gold ? Sounds::COIN_COUNT : Sounds::RUBY);
    // Some callers have added the amount already; the counter must not show it twice.
    RollTo(static_cast<int>(std::min<std::int64_t>(std::int64_t{rollTarget} + share, Balance())));
}

}  // namespace sizzlyn
