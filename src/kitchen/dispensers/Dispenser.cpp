/*
 * Sets up a dispenser's picture and lock, answers taps, and animates a throwaway prop on its way
 * to a plate.
 */
#include "kitchen/dispensers/Dispenser.h"

#include "foundation/ui/AudioController.h"
#include "play/food/FoodFactory.h"

namespace sizzlyn {
namespace {

constexpr float FLIGHT_Z = -0.4f;

}  // namespace

void Dispenser::SetUp() {
    isIngredientUnlocked = Equipment::IsIngredientUnlocked(foodId);
    ShowLevel(ingredientSprite, sprites, Equipment::IngredientLevel(foodId));
}

void Dispenser::OnSelect() {
    PulseScale();
    PlaySfx(clickAudio);
}

void Dispenser::FlyBase(Vec3 target, float scale) {
    const Ref<Food> prop = FoodFactory::instance->SpawnFoodById(foodId, Owner());
    // Without a prop only the flight is lost, since filling the plate is up to the caller.
    if (!prop) return;

    const Vec3 from(Vec2(Position()), FLIGHT_Z), to(Vec2(target), FLIGHT_Z);
    // The tween outlives this call, so it captures copies.
    StartTween(FLIGHT_SECONDS, Ease::QuintOut, [=](float t) {
        prop->Owner().SetPosition(glm::mix(from, to, t));
        prop->Owner().scale = Vec2(Lerp(1.0f, scale, t));
    }).Then([prop] { prop->DisposeFood(); });
}

}  // namespace sizzlyn
