#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace sizzlyn {

class Animator;
class Image;

/// A coin, heart or dish that flies from a customer to the board. It hides itself when it is done, to be used again.
class PropController : public Component {
public:
    static constexpr std::string_view LAUNCH = "Launch";
    static constexpr std::string_view HOVER = "Hover";

    Ref<Animator> animator;

    /// Without a target it hovers for a moment, and `action` does not run.
    virtual void Init(Vec2 position, const Object* target, std::function<void()> action);

private:
    Routine IMove(Vec2 target, std::function<void()> action);
    Routine Hover();
};

class CoinPropController final : public PropController {
public:
    Ref<Image> doubleCoinSprite;
    /// The doubled coin, and the plain one.
    std::array<std::string_view, 2> sprites;

    void Init(Vec2 position, const Object* target, std::function<void()> action) override;
};

class HeartPropController final : public PropController {};

class DishPropController final : public PropController {};

}  // namespace sizzlyn
