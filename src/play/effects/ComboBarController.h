#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

namespace sizzlyn {

class ComboTextController;
class GameController;
class Image;

/// Counts dishes that are served in quick succession, and pays a bonus for the third, fourth and fifth of a run.
class ComboBarController final : public Component {
public:
    static constexpr int FIRST_BONUS = 3;
    static constexpr int LONGEST_RUN = 5;

    struct Bonus {
        int gold = 0;
        std::string_view sound;
        Template<> effect;
    };

    /// From the third dish of a run on.
    std::array<Bonus, LONGEST_RUN - FIRST_BONUS + 1> combosBonus;
    Template<ComboTextController> goldBonusEffect;
    /// The time left to keep the run going.
    Ref<Image> comboCountDown;
    /// A mark for each dish of a run.
    std::vector<Ref<Object>> comboLevels;
    /// The run does not time out until its first bonus.
    bool isTut = false;

    int Combo() const { return combo; }
    /// After the longest run the count starts over.
    void SetCombo(int value);
    /// Celebrates a step that has a bonus.
    void SpawnComboEffect(Vec2 spawnPos, int step) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    const Bonus* BonusAt(int step) const;

    Ref<GameController> gameController;
    int combo = 0;
    double comboTimeStamp = 0;
    double timeOut = 0;
};

}  // namespace sizzlyn
