#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

class Image;
class Label;

/// The card that opens a level with its objective and condition. It holds the back key until it goes, and then tells
/// the bus that the game has started.
class GoalsTarget final : public Component {
public:
    static constexpr double SECONDS = 4;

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
