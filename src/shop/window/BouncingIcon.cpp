/*
 * Sends props to a shop icon and makes it jump as they land. Each prop carries a callback to
 * Bounce, which also tells the listeners of onArrival.
 */
#include "shop/window/BouncingIcon.h"

#include <cmath>

#include "engine/Host.h"
#include "shop/PurchaseProp.h"
#include "shop/Storefront.h"

namespace sizzlyn {
namespace {

constexpr float BOUNCE_SECONDS = 0.1f;
constexpr float BOUNCE_SCALE = 1.25f;

}  // namespace

PurchaseProp& BouncingIcon::SpawnProp(int itemId, Vec3 from) {
    PurchaseProp& prop = PurchaseProp::Spawn(propPrefab, itemId, PopupCanvas(), from);
    prop.onArrival = Guard([this] { Bounce(); });
    return prop;
}

void BouncingIcon::Attract(int itemId, Vec3 from, float spread) {
    const Vec3 offset{Rng().Range(-spread, 0.0f), Rng().Range(-spread, 0.0f), 0};
    SpawnProp(itemId, from + offset).IMove(Position(), 1);
}

void BouncingIcon::Bounce() {
    // The scale starts at 1.25 and drops fastest at first: at a quarter of the time the root is
    // 0.5, which gives 1.125.
    StartTween(BOUNCE_SECONDS, Ease::Linear,
               [this](float t) { Owner().scale = Vec2(std::lerp(BOUNCE_SCALE, 1.0f, std::sqrt(t))); })
        .InRealTime()
        .Keyed("bounce");
    // Sent as the bounce begins, not when it ends.
    onArrival.Emit();
}

}  // namespace sizzlyn
