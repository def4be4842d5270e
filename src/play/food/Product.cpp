/*
 * An icon moves and shrinks through tweens that write to its object. SetParent and FlyTo both
 * steer its position and share one tween key; Vanish ends in Dispose, which readies the icon for
 * its next use.
 */
#include "play/food/Product.h"

#include "play/food/ProductFactory.h"

namespace sizzlyn {
namespace {

constexpr std::string_view MOVE_TWEEN = "Product";
constexpr float GLIDE_SPEED = 5;
constexpr float VANISHED_SCALE = 0.25f;

}  // namespace

void Product::Init(Vec3 initPos, Object& parent) {
    Owner().SetParent(parent);
    Owner().SetPosition(initPos);
    Owner().SetActive(true);
}

void Product::SetParent(Object& parent) {
    // The world position is saved and put back around the change of parent, so the icon doesn't
    // jump before it glides.
    const Vec3 from = Position();
    Owner().SetParent(parent);
    Owner().SetPosition(from);

    // The time follows from the distance: 2 units at a speed of 5 take 0.4 seconds.
    const float seconds = glm::distance(from, parent.Position()) / GLIDE_SPEED;
    StartTween(Owner().localPosition, Vec3(0), seconds, Ease::SineIn, [this](Vec3 at) {
        Owner().localPosition = at;
    }).Keyed(MOVE_TWEEN);
}

void Product::FlyTo(Vec2 position, float seconds) {
    StartTween(Position(), Vec3(position, Position().z), seconds, Ease::QuadIn, [this](Vec3 at) {
        Owner().SetPosition(at);
    }).Keyed(MOVE_TWEEN);
}

void Product::Vanish(float seconds) {
    StartTween(Owner().scale, Vec2(VANISHED_SCALE), seconds, Ease::QuintIn, [this](Vec2 scale) {
        Owner().scale = scale;
    }).Then([this] { Dispose(); });
}

void Product::Dispose() {
    // Tweens stop before the scale is restored, or a running one could shrink the icon again. Init
    // doesn't set the scale, so it relies on this reset.
    StopAllTweens();
    Owner().scale = Vec2(1);
    Owner().SetActive(false);
    ProductFactory::instance->DisposeProduct(*this);
}

}  // namespace sizzlyn
