/*
 * Fills the toast, plays its entrance, counts from tmpCount up to count and plays its exit. Init
 * returns at once while the routine runs on. The routine neither updates tmpCount nor switches the
 * object off; both are left to the caller.
 */
#include "progression/missions/QuestFloatUpNotification.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/panels/Popup.h"
#include "progression/missions/Quest.h"

namespace sizzlyn {

void QuestFloatUpNotification::Init(const Quest& quest) {
    tittle->SetWording(quest.Name());
    description->SetWording(quest.Description());
    tickImage->SetActive(false);
    ShowCount(quest, static_cast<float>(quest.tmpCount));
    Owner().SetActive(true);
    StartRoutine(Play(quest));
}

Routine QuestFloatUpNotification::Play(Ref<const Quest> quest) {
    constexpr float COUNT_SECONDS = 0.75f;
    Animator& animator = *Owner().Get<Animator>();
    animator.Play(Popup::APPEAR);
    co_await Seconds(0.5);

    StartTween(static_cast<float>(quest->tmpCount), static_cast<float>(quest->count), COUNT_SECONDS, Ease::QuintOut,
               [this, quest](float count) { ShowCount(*quest, count); });
    co_await Seconds(COUNT_SECONDS);

    // Sets the exact end value, whatever the tween's last step was.
    ShowCount(*quest, static_cast<float>(quest->count));
    tickImage->SetActive(quest->IsCompleted());
    if (quest->IsCompleted()) PlaySfx(Sounds::OBJECTIVE);
    co_await Seconds(0.25);
    animator.Play(Popup::DISAPPEAR);
}

void QuestFloatUpNotification::ShowCount(const Quest& quest, float count) const {
    progressBar->fillAmount = quest.ShareAt(count);
    // Truncated first, because the format rounds: at 2.9 of 3 the text stays at 2/3 instead of
    // showing 3/3 too early.
    progressText->SetText(fmt::format("{:.0f}/{}", std::trunc(count), quest.rewardThreshold));
}

}  // namespace sizzlyn
