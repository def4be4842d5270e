#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace sizzlyn {

class Animator;
class Image;
class Label;

/// The card that opens a level with its objective and condition. It holds the back key until it goes, and then tells
/// the bus that the game has started.
class GoalsTarget final : public Component {
public:
    static constexpr double SECONDS = 4;
    /// The card's way in and out.
    static constexpr std::string_view ANIMATION = "Goals";

    /// Plays `ANIMATION` once. Not as a resting state, which would bring the card in again when the board comes back
    /// after a popup has hidden it.
    Ref<Animator> anim;

    Ref<Image> objectiveIcon;
    Ref<Label> objectiveText;
    Ref<Label> objectiveCaption;
    /// Switched off in a level without a condition, which leaves the objective in the middle.
    Ref<Object> conditionTile;
    Ref<Image> conditionIcon;
    Ref<Label> conditionCaption;

private:
    void OnStart() override;
    Routine HoldBackKey();
};

}  // namespace sizzlyn
