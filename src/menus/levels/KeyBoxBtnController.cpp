/*
 * Takes a newly won key into the box and pays out once the group is complete. OnCreate fixes the
 * chapter and the group, then starts CollectKey, which flies the key in and either announces a
 * full box or moves the focus to the current level. Clicks are ignored while that runs. Afterwards
 * a click shows the key panel if keys are missing, or else starts the opening, which grants the
 * reward and destroys the box.
 */
#include "menus/levels/KeyBoxBtnController.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Action.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/panels/UIController.h"
#include "foundation/ui/panels/UIView.h"
#include "menus/MenuTab.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/levels/KeyPanelController.h"
#include "menus/levels/LevelBtnController.h"
#include "menus/levels/LevelSelectorController.h"
#include "progression/levels/LevelStart.h"

namespace sizzlyn {
namespace {

/// Followed by the chapter and the level.
constexpr std::string_view EXTRA_KEY = "extra_key";
/// Older versions kept the tutorial's mark in this preference.
constexpr std::string_view OLD_TUTORIAL_MARK = "key_box";
constexpr double IDLE_SECONDS = 10;
constexpr float GLIDE_SECONDS = 0.25f;
constexpr float OPENING_SECONDS = 0.8f;

}  // namespace

void KeyBoxBtnController::OnCreate() {
    DataController& data = *DataController::instance;
    levelSelector = Find<LevelSelectorController>();
    instructionTime = Time::Now();
    chapter = data.currentChapter;

    group = LevelGroup::Reached(chapter);
    // With no level just won, a complete group gives way to the next end, so the box counts
    // towards that one. After a win the end stays, so that the full box can be opened.
    if (!LevelDataController::instance->lastestPassedLevel && group.IsComplete()) group.end = group.NextEnd(chapter);

    const int highest = data.GetHighestLevel(chapter);
    if (data.extraJobData.IsExtraJob(chapter, highest))
        Prefs().SetInt(fmt::format("{}{}{}", EXTRA_KEY, chapter, highest), 1);

    // Started last, because the routine needs the selector, the chapter and the group set above.
    StartRoutine(CollectKey());
}

void KeyBoxBtnController::OnUpdate() {
    if (Input().WasPressed()) instructionTime = Time::Now();
    if (!canInstruction || Time::Now() - instructionTime < IDLE_SECONDS) return;

    // The hand gets one chance per announcement: the flag is cleared even if the conditions below
    // keep it hidden.
    canInstruction = false;
    hand->SetActive(!hasClickOpenBox && Prefs().GetString(FirebaseServiceController::AB_TESTING, "0") == "1");
}

void KeyBoxBtnController::ShowCount(int keys) const {
    keyCountText->SetText(fmt::format("{}/{}", keys, group.end));
    // The glow follows the number shown, not group.keys, so it stays off while the last key is
    // still on its way.
    for (const Ref<Object>& glow : {shine, sparkle}) glow->SetActive(keys >= group.end);
}

Routine KeyBoxBtnController::CollectKey() {
    const LevelDataPtr won = LevelDataController::instance->lastestPassedLevel;
    const bool hasNewKey = won && won->chapter == chapter && won->IsJustGrantKey();
    isCollectingKey = true;
    // group.keys already includes the new key. For the fifth of five, the label reads 4/5 until
    // the key lands and 5/5 after that.
    ShowCount(hasNewKey ? group.keys - 1 : group.keys);
    co_await Seconds(0.25f);

    if (hasNewKey) {
        co_await FlyKeyFrom(won->id);
        keySkeleton->Play("idle", false);
        KeyCountPanel->Play("KeyText");
        ShowCount(group.keys);
        co_await Seconds(0.75f);

        if (CanOpen()) {
            AnnounceFullBox();
        } else {
            levelSelector->FocusCurrentLevel();
        }
    }
    // Reached with or without a new key, so the box becomes clickable in both cases.
    isCollectingKey = false;
    ForgetWonLevel();
}

Routine KeyBoxBtnController::FlyKeyFrom(int level) {
    const LevelBtnController* button = levelSelector->GetLevelBtn(chapter, level);
    // Without a button there is no place to fly from; the caller still raises the count.
    if (!button) co_return;

    SpawnEffect(finishLevelEffectPrefab, button->Position(), 1);
    const Ref<Skeleton> key = keyPropPrefab.Instantiate(*Owner().Parent(), button->key->Position());
    key->Play("FX_key", false);
    co_await Seconds(1);

    key->Play("idle", true);
    levelSelector->FocusBoxKey();
    const Vec3 start = key->Position();
    for (float way = 0; way < 1;) {
        co_await NextFrame();
        // Capped at 1 so that the key ends exactly on its target: frames of 0.1 seconds give 0.4,
        // 0.8 and 1. The target's position is read anew each frame, in case it moves during the
        // flight.
        way = std::min(way + Time::Delta() / GLIDE_SECONDS, 1.0f);
        key->Owner().SetPosition(start + (keySkeleton->Position() - start) * way);
    }

    PlaySfx(Sounds::KEY);
    key->DestroyObject();
    keySkeleton->Play("FX_key_2", false);
    co_await Seconds(1);
}

void KeyBoxBtnController::AnnounceFullBox() {
    // The box goes with a panel that is closing, and its tutorial would wait for a tap on it for ever.
    if (!Find<DetailPanelController>()->IsOpen()) return;

    DataController& data = *DataController::instance;
    SetMenuTab(MenuTab::POPUP);
    const bool isFirst = data.HasRestaurantTutorial(TUTORIAL_ID) && Prefs().GetInt(OLD_TUTORIAL_MARK) != 1;
    // The idle hand is left for later boxes, since the tutorial already points at the first one.
    canInstruction = !isFirst;
    if (isFirst) mysteryBoxTutorial();
}

void KeyBoxBtnController::OnClickBox() {
    if (isCollectingKey) return;

    if (!CanOpen()) {
        keyPanelPrefab.Instantiate(Find<IMainMenu>()->CameraCanvas()).Init(*levelSelector, group.keys, group.end);
    } else if (!std::exchange(hasClickOpenBox, true)) {
        StartRoutine(DelayOpenBox());
    }
}

Routine KeyBoxBtnController::DelayOpenBox() {
    UIView& shield = inputShield.Instantiate();
    UIController::instance->PushUitoStack(shield);
    // The shield lasts as long as the wait before the reward, so it is gone by about the time the
    // reward panel needs taps.
    shield.Owner().DestroyAfter(OPENING_SECONDS);

    hand->SetActive(false);
    boxSkeleton->Play("click_open", false);
    PlaySfx(Sounds::BOX_OPEN);
    SpawnEffect(openBoxEffectPrefab, Position(), 1);
    co_await Seconds(OPENING_SECONDS);
    GrantGroupReward();
    co_await Seconds(0.5f);
    DestroyObject();
}

void KeyBoxBtnController::GrantGroupReward() const {
    // With every key of the chapter collected, the level box opens directly. Otherwise the rubies
    // and one random item come first, and closing their panel makes the same call. That callback
    // is bound to the selector, not to this box, which is destroyed half a second later.
    if (group.keys == DataController::instance->GetTotalLevelsPerRestaurant(chapter)) {
        levelSelector->OnClickOpenLevelBox();
    } else {
        Find<IRewardPanel>()->Init(
            {.ruby = GROUP_RUBIES,
             .items = {{LevelDataController::GetItemRandom(), 1}},
             .onClose = Call<&LevelSelectorController::OnClickOpenLevelBox>(*levelSelector).run});
    }
}

}  // namespace sizzlyn
