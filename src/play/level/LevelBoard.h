#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "play/level/LevelRun.h"

namespace sizzlyn {

class Animator;
class Image;
class Label;

/// A booster's icon on the board.
struct BoosterItem {
    int id = 0;
    Ref<Object> booster;
};

/// The board along the top of a level: objective, limit, condition and active boosters. It shows what it is told.
class LevelBoard final : public Component {
public:
    /// Swells with every gain.
    Ref<Object> objectivePlate;
    Ref<Image> objectiveIcon;
    Ref<Image> objectiveProgress;
    Ref<Label> objectiveProgressText;
    /// Shown once the bar is full.
    Ref<Object> progressSkeleton;
    Ref<Animator> objectiveIconAnim;

    Ref<Image> limitIcon;
    Ref<Label> limitText;
    Ref<Animator> limitedTextAnimator;
    /// Stays switched off in a level without a condition.
    Ref<Object> conditionBadge;
    Ref<Image> conditionIcon;

    std::vector<BoosterItem> boosterItems;
    Ref<Animator> closeBoardAnim;
    /// Calls out the start and the end of play.
    Ref<Label> bannerText;
    Ref<Animator> bannerAnim;

    /// Where coins, hearts and dishes fly to.
    const Object* ObjectiveIcon() const;
    /// The plate that shows the limit, the clock of a timed level.
    const Object& LimitPlate() const;

    void ShowGoals(const LevelGoals& goals);
    void DisplayGameLimit(const LevelRun& run);
    /// Runs the bar and the number up to a new amount.
    void UpdateObjectiveGain(int gained);
    /// Lines up the icons of those boosters, and answers the ones that have an icon.
    std::vector<int> DisplayActiveIcon(std::span<const int> activeIds) const;

    void AnnounceStart() const;
    void AnnounceStop(const LevelRun& run) const;
    void Close();

private:
    void ShowGain(float gain) const;
    void Announce(std::string_view key) const;

    int objective = 0;
    int objectiveGain = 0;
    int shownLimit = 0;
    bool isFlicker = false;
    bool isClosed = false;
};

}  // namespace sizzlyn
