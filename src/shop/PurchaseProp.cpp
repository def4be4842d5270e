/*
 * Creates item pictures, flies them to a target and removes them. Both ways of flying end in
 * `Land`, which waits for the flight, reports the arrival and then destroys the object.
 */
#include "shop/PurchaseProp.h"

#include <cstddef>

#include "engine/draw/Image.h"
#include "foundation/ui/Icons.h"

namespace sizzlyn {
namespace {

constexpr Vec3 IN_FRONT{0, 0, -0.1f};
constexpr float REST_AFTER_CURVE = 0.05f;

}  // namespace

PurchaseProp& PurchaseProp::Spawn(const Template<PurchaseProp>& prefab, int itemId, Object& parent, Vec3 from) {
    PurchaseProp& prop = prefab.Instantiate(parent, from + IN_FRONT);
    prop.Owner().Get<Image>()->SetArt(Icons::OfItem(itemId));
    return prop;
}

void PurchaseProp::ScatterItems(const Template<PurchaseProp>& prefab, const std::vector<int>& itemIds, Object& parent,
                                Vec3 from, Vec2 target) {
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        // Three items take 0.5, 0.56 and 0.62 seconds each way, so they arrive one after another.
        const float seconds = 0.5f + 0.06f * static_cast<float>(i);
        Spawn(prefab, itemIds[i], parent, from)
            .ScatterTo(target, {.spread = 1.5f, .outSeconds = seconds, .inSeconds = seconds});
    }
}

void PurchaseProp::ScatterTo(Vec2 target, Scatter scatter) {
    // Replaces whatever time base the caller set.
    scatter.timeBase = TimeBase::Real;
    StartRoutine(Land(ScatterAndFly(Owner(), target, scatter), 0));
}

void PurchaseProp::IMove(Vec2 target, float speed) {
    const Flight flight{.speed = speed, .arrivalRadius = 0.17f, .sway = 2, .timeBase = TimeBase::Real};
    StartRoutine(Land(Fly(Owner(), target, flight), REST_AFTER_CURVE));
}

Routine PurchaseProp::Land(Routine flight, float restSeconds) {
    co_await flight;
    // Read only after the flight, so it can still be set while the prop is moving.
    if (onArrival) onArrival();
    Owner().DestroyAfter(restSeconds, TimeBase::Real);
}

}  // namespace sizzlyn
