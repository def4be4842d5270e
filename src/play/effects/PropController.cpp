/*
 * Init places and shows the prop, then starts one of two routines: a flight that runs the action
 * on arrival, or a short hover. Both end by switching the object off, which is how PropFactory
 * knows that it is free again.
 */
#include "play/effects/PropController.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "foundation/data/LevelDataController.h"
#include "play/effects/Flight.h"

namespace sizzlyn {
namespace {

constexpr Flight FLIGHT{.speed = 1.25f, .arrivalRadius = 0.18f};

}  // namespace

void PropController::Init(Vec2 position, const Object* target, std::function<void()> action) {
    Owner().SetPosition({position, Position().z});
    Owner().SetActive(true);
    animator->Play(target ? LAUNCH : HOVER);
    // The target's position is read once at launch, so the prop doesn't follow a target that
    // moves.
    StartRoutine(target ? IMove(target->Position(), std::move(action)) : Hover());
}

Routine PropController::IMove(Vec2 target, std::function<void()> action) {
    co_await Seconds(0.1);
    co_await Fly(Owner(), target, FLIGHT);
    // Calling an empty std::function throws, so this test is what makes the action optional.
    if (action) action();
    co_await Seconds(0.03);
    Owner().SetActive(false);
}

Routine PropController::Hover() {
    co_await Seconds(1);
    Owner().SetActive(false);
}

void CoinPropController::Init(Vec2 position, const Object* target, std::function<void()> action) {
    // Chosen at every launch, because a reused coin still has the picture of its last flight.
    doubleCoinSprite->SetArt(sprites[LevelDataController::instance->CheckItemActive(ItemType::Double_Coin) ? 0 : 1]);
    PropController::Init(position, target, std::move(action));
}

}  // namespace sizzlyn
