/*
 * Drives the event level list from the stall on the map to the start of a level. Init chooses the
 * chapter, lays out the rows and picks a focus level, whose button then selects itself and comes
 * back through OnSelectLevel to fill the card. OnClickPlay starts that level after a delay, and
 * OnClickOpenLevelBox pays a full box and extends the list. The chapter is kept both here and in
 * the event data, where it decides whether the list reopens after a level.
 */
#include "progression/events/EventLevelSelectorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/RestaurantName.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/bus/MessageManager.h"
#include "foundation/ui/flow/SceneController.h"
#include "play/boosters/ItemBtnController.h"
#include "progression/energy/EnergyController.h"
#include "progression/events/EventCourse.h"
#include "progression/events/EventLevelBtnContainer.h"
#include "progression/events/EventRewardIntroController.h"
#include "progression/levels/LevelCard.h"
#include "progression/levels/LevelListScroll.h"
#include "progression/levels/LevelStart.h"
#include "shop/Storefront.h"

namespace sizzlyn {
namespace {

EventDataController& Events() {
    return *EventDataController::instance;
}

void DropChosenBoosters() {
    for (ItemBtnController* booster : FindAll<ItemBtnController>()) booster->OnSelectLevelChange();
}

void ReportIfFurthest(LevelId level) {
    constexpr std::string_view KEY = EventLevelSelectorController::CURRENT_LEVEL;
    // One number orders levels across chapters: level 7 of chapter 3 ranks 207, above every level
    // up to 100 of chapter 2. Replaying the same or a lower rank reports nothing.
    const int rank = (level.chapter - 1) * 100 + level.id;
    if (Prefs().GetInt(KEY) >= rank) return;
    Prefs().SetInt(KEY, rank);
    Host().analytics->SetUserProperty(KEY, fmt::format("{}_{}", level.chapter, level.id));
}

}  // namespace

Routine EventLevelSelectorController::ReopenAfterLevel() {
    co_await Seconds(0.25);
    const LevelDataPtr& level = LevelDataController::instance->currentLevel;
    // HidePanel resets the chapter to NO_CHAPTER, so a list that the player has left is not meant
    // to reopen.
    if (Events().currentChapter > 0 && level && level->IsEvent()) Init(level->chapter);
}

void EventLevelSelectorController::OnClickStall(int chapter) {
    if (Find<IMainMenu>()->IsRewarding()) return;
    // A full box skips the preview and leads straight to the list, where it can be opened.
    // ShowPreview opens its popup as a side effect and answers false after the last box, which
    // leads to the list as well.
    if (EventCourse::Of(chapter).IsBoxFull() || !ShowPreview(chapter)) Init(chapter);
}

bool EventLevelSelectorController::ShowPreview(int chapter) const {
    const std::optional<Reward> prize = EventCourse::Of(chapter).Preview();
    if (prize) eventIntroPrefab.Instantiate(*overlayCanvas).Init(chapter, *prize);
    return prize.has_value();
}

void EventLevelSelectorController::Init(int chapter) {
    ClearRows();
    // Set before the rows are laid out, because LayOut and the key box both read the chapter from
    // here.
    Events().currentChapter = eventResId = chapter;
    restaurantText->SetKey(RestaurantNameKey(chapter));
    levelSelectPanel->SetActive(true);
    PlaySfx(Sounds::POPUP);
    NotePopupInMenu();
    Open();

    const EventCourse course = EventCourse::Of(chapter);
    const int keyless = Events().GetFocusKeyLevel(chapter);
    // The next level takes the focus if it is listed and not before the keyless one. With keyless
    // 4, next 8 and lastShown 10 the focus is 8; with keyless 16, next 1 and lastShown 15 it is
    // 15.
    focusLevelIndex =
        keyless <= course.next && course.next <= course.lastShown ? course.next : std::min(course.lastShown, keyless);
    // A copy, taken before LayOut, because a new key box clears the original when it starts.
    const LevelDataPtr passed = LevelDataController::instance->lastestPassedLevel;
    LayOut(course);

    // A full box comes first, then the level just won. Otherwise nothing scrolls here, and the
    // focused button brings itself into view when it selects itself.
    if (course.IsBoxFull()) {
        ScrollTo(course.lastShown);
    } else if (passed && passed->chapter == chapter) {
        ScrollTo(passed->id);
    }
}

void EventLevelSelectorController::LayOut(const EventCourse& course) {
    for (std::size_t i = 0; const LevelRow& row : LevelRowsUpTo(course.lastShown, course.HasBox())) {
        // Existing rows are filled again and only missing ones are created. Growing from 5 levels
        // to 10, the second row changes from 4, 5 and box to 4, 5 and 6. Rows are never removed,
        // so a shorter list needs ClearRows first.
        if (i == activeLvlContainer.size())
            activeLvlContainer.emplace_back(levelContainerPrefab.Instantiate(*scroll->view->content));
        activeLvlContainer[i++]->Init(eventResId, row);
    }
}

void EventLevelSelectorController::ClearRows() {
    scroll->view->content->DestroyChildren();
    scroll->view->content->localPosition.y = 0;
    activeLvlContainer.clear();
}

int EventLevelSelectorController::GetContentScrollPos(int levelIndex) const {
    // Depends on the number of rows, so scrolling has to wait until they are laid out.
    return LevelListScroll::OffsetOf(levelIndex, static_cast<int>(activeLvlContainer.size()));
}

void EventLevelSelectorController::ScrollTo(int level) const {
    scroll->ScrollTo(GetContentScrollPos(level));
}

void EventLevelSelectorController::OnSelectLevel(EventLevelBtnController& button) {
    const LevelData& level = *LevelDataController::instance->currentLevel;
    const int state = Events().GetLevelState(level.chapter, level.id);
    card->Show(level, state);
    // Switching it off first lets it pop in afresh.
    card->playBtn->SetActive(false);
    card->playBtn->SetActive(state < 1);
    wonNotice->SetActive(state >= 1);

    if (currentLevelBtn) {
        // Chosen boosters belong to one level: another button drops them, while tapping the same
        // one again keeps them.
        if (currentLevelBtn != &button) DropChosenBoosters();
        currentLevelBtn->OnLostFocus();
    }
    currentLevelBtn = button;
    // A scroll under way is left alone, so a button that selects itself does not pull the list
    // away from a full box or the level just won.
    if (!scroll->IsScrolling()) ScrollTo(level.id);
    Broadcast(TavroMessageType::OnOpenLevelSelect, {level.chapter, level.id});
}

void EventLevelSelectorController::OnClickOpenLevelBox() {
    const EventCourse before = EventCourse::Of(eventResId);
    if (const std::optional<Reward> reward = before.BoxReward()) ShowReward(*reward);
    // Marking the chunk is what moves lastShown on. With chunk ends 5, 10 and 15, opening the box
    // at level 5 takes it from 5 to 10, while at 15 it stays and there is nothing more to list.
    Events().SetRestaurantRewarded(eventResId, before.chunk);

    const EventCourse after = EventCourse::Of(eventResId);
    if (after.lastShown == before.lastShown) return;
    // Set before LayOut, which initializes the buttons again so that the new focus level selects
    // itself.
    focusLevelIndex = after.next;
    LayOut(after);
    ScrollTo(focusLevelIndex);
}

void EventLevelSelectorController::OnClickPlay() {
    if (!IsAlive(currentLevelBtn) || starting.IsRunning() || scroll->IsScrolling() ||
        SceneController::instance->IsChangingScene())
        return;

    // Copied now, because the selected button can change during the delay.
    const LevelId level = currentLevelBtn->Level();
    SpawnEffect(tapParticle, card->playBtn->Position(), 1);
    ReportIfFurthest(level);
    starting = StartRoutine(DelayLoadLevel(level));
}

Routine EventLevelSelectorController::DelayLoadLevel(LevelId level) {
    co_await Seconds(1);
    ForgetWonLevel();
    // The player may have tapped another level since.
    LevelDataController::instance->LoadLevel(level.chapter, level.id);
    if (!StartLevel(level)) Find<EnergyController>()->OpenBuyEnergyPanel();
}

void EventLevelSelectorController::HidePanel() {
    // Once the level is on its way, its kitchen needs the chapter that the panel chose.
    if (starting.IsRunning() || SceneController::instance->IsChangingScene() || !Close()) return;
    DropChosenBoosters();
    Events().currentChapter = EventDataController::NO_CHAPTER;
    Find<IMainMenu>()->setIndexTab(MenuTab::MAP);
}

void EventLevelSelectorController::OnClosed() {
    ClearRows();
    levelSelectPanel->SetActive(false);
}

}  // namespace sizzlyn
