/*
 * Turns the goals and the figures of a run into art, text and animation. `ShowGoals` sets the
 * starting values, `DisplayGameLimit` follows the limit during play, and `UpdateObjectiveGain`
 * animates the objective. The board remembers the numbers it last showed, to tell a change from a
 * repeat, and after `Close` gains no longer move the bar.
 */
#include "play/level/LevelBoard.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/Descriptions.h"

namespace sizzlyn {
namespace {

constexpr float GAIN_SECONDS = 0.1f;
constexpr float SWOLLEN = 1.25f;
constexpr int HURRY_SECONDS = 10;
constexpr Color HURRY_COLOR = Color::Hex(0xdc4637);

constexpr float FIRST_BOOSTER_X = 4.3f;
/// In a window narrower than this, booster icons are smaller and closer together.
constexpr float NARROW_ASPECT = 1.7f;
constexpr float NARROW_BOOSTER_SIZE = 0.8f;

}  // namespace

const Object* LevelBoard::ObjectiveIcon() const {
    return &objectiveIcon->Owner();
}

// The limit icon must stay a child of its plate, as the parent is dereferenced unchecked.
const Object& LevelBoard::LimitPlate() const {
    return *limitIcon->Owner().Parent();
}

void LevelBoard::ShowGoals(const LevelGoals& goals) {
    objective = goals.objective;
    objectiveIcon->SetArt(IconOf(goals.objectiveType));
    ShowGain(0);

    shownLimit = goals.limit;
    limitIcon->SetArt(IconOf(goals.limitType));
    limitText->SetText(std::to_string(shownLimit));

    conditionIcon->SetArt(IconOf(goals.conditionType));
    conditionBadge->SetActive(goals.conditionType > ConditionKind::None);
}

void LevelBoard::DisplayGameLimit(const LevelRun& run) {
    const int remaining = run.Remaining();
    // `Play` calls this every frame, so the text is rebuilt only when the number differs from the
    // one shown.
    if (std::exchange(shownLimit, remaining) != remaining) limitText->SetText(std::to_string(remaining));

    // The exchange stands last so that the flag is set only once the other tests hold: at 10
    // remaining, not at 11. After that the animation is not restarted.
    if (run.goals.limitType == LimitKind::Seconds && remaining <= HURRY_SECONDS && !std::exchange(isFlicker, true)) {
        limitText->color = HURRY_COLOR;
        limitedTextAnimator->Play("Flicker");
    }
}

void LevelBoard::UpdateObjectiveGain(int gained) {
    PlaySfx(Sounds::OBJECTIVE);
    objectiveIconAnim->Play("ScaleObject");
    if (isClosed) return;

    const auto from = static_cast<float>(std::exchange(objectiveGain, gained));
    // The square root makes the change quick at first and slow at the end. Going from 4 to 6, a
    // quarter of the way in time gives 0.5, which shows 5 with the plate at 1.125.
    StartTween(GAIN_SECONDS, Ease::Linear, [this, from](float t) {
        const float eased = std::sqrt(t);
        ShowGain(Lerp(from, static_cast<float>(objectiveGain), eased));
        objectivePlate->scale = Vec2(Lerp(SWOLLEN, 1.0f, eased));
    }).Keyed("Objective");
}

void LevelBoard::ShowGain(float gain) const {
    // An objective of zero is divided as 1. The bar is capped but the text is not: 12 of 10 fills
    // the bar and reads "12/10". The cap yields exactly 1, which the comparison below depends on.
    objectiveProgress->fillAmount = std::min(gain / static_cast<float>(std::max(objective, 1)), 1.0f);
    objectiveProgressText->SetText(fmt::format("{}/{}", static_cast<int>(gain), objective));
    progressSkeleton->SetActive(objectiveProgress->fillAmount == 1);
}

std::vector<int> LevelBoard::DisplayActiveIcon(std::span<const int> activeIds) const {
    const float size = Screen::Aspect() < NARROW_ASPECT ? NARROW_BOOSTER_SIZE : 1;
    std::vector<int> shown;
    for (const auto& [id, icon] : boosterItems) {
        if (std::ranges::count(activeIds, id) == 0) continue;
        // The count of icons shown so far is the slot, so inactive boosters leave no gap. The
        // second icon lies at 5.3 units, or at 5.1 in a narrow window.
        icon->localPosition.x = (FIRST_BOOSTER_X + size * static_cast<float>(shown.size())) * PIXELS_PER_UNIT;
        icon->zoom = size;
        icon->SetActive(true);
        shown.push_back(id);
    }
    return shown;
}

void LevelBoard::AnnounceStart() const {
    Announce("level_banner_go");
}

void LevelBoard::AnnounceStop(const LevelRun& run) const {
    // A broken condition takes precedence, even if the limit ran out in the same frame.
    if (!run.CheckGameCondition()) return Announce("level_banner_oh_no");
    Announce(run.goals.limitType == LimitKind::Seconds ? "level_banner_time_up" : "level_banner_closing");
}

void LevelBoard::Announce(std::string_view key) const {
    PlaySfx(Sounds::WHOOSH);
    bannerText->SetKey(key);
    bannerAnim->Owner().SetActive(true);
    bannerAnim->Play("Announce");
}

void LevelBoard::Close() {
    isClosed = true;
    closeBoardAnim->Play("ClosePanel");
}

}  // namespace sizzlyn
