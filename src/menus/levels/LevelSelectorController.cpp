/*
 * Builds the rows of level buttons for a restaurant and carries the selected level through to the
 * start of play. Init picks the last level to list and the focus, then LayOut fills the rows;
 * shortly after, the button that matches GetFocusLevelIndex selects itself and calls back into
 * OnSelectLevel, which fills the card and takes the focus from the old button. Scroll offsets
 * depend on the number of rows, so LayOut must come before FocusLevel.
 */
#include "menus/levels/LevelSelectorController.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "foundation/ui/flow/SceneController.h"
#include "menus/MenuTab.h"
#include "menus/hub/MainMenuController.h"
#include "menus/levels/LevelBtnContainer.h"
#include "menus/levels/LevelGroup.h"
#include "play/boosters/ItemBtnController.h"
#include "progression/levels/LevelCard.h"
#include "progression/levels/LevelListScroll.h"
#include "progression/levels/LevelStart.h"

namespace sizzlyn {
namespace {

DataController& Data() {
    return *DataController::instance;
}

}  // namespace

void LevelSelectorController::Init(int chapter) {
    ClearRows();
    levelSelectPanel->SetActive(true);

    // The win that completes a group leaves the list at that group, for its box to be opened.
    const LevelDataPtr won = LevelDataController::instance->lastestPassedLevel;
    LevelGroup listed = LevelGroup::Reached(chapter);
    // Only end moves on here, not keys: with ends 5 and 12 and five keys, the list runs to 12 and
    // IsComplete turns false. Below, it is true only if the list was held at a finished group or
    // no later group exists.
    if (listed.IsComplete() && !(won && won->IsJustGrantKey())) listed.end = listed.NextEnd(chapter);
    ChooseFocus(chapter, listed.end);

    const bool isRewarded = Data().HasRestaurantRewarded(chapter);
    std::vector<LevelRow> rows = LevelRowsUpTo(listed.end, !isRewarded);
    // Once the restaurant is rewarded, a row that names only the box is added while keys are still
    // lacking.
    if (isRewarded && !listed.IsComplete()) rows.push_back({.hasBox = true});
    LayOut(chapter, rows);

    if (listed.IsComplete() && !isRewarded) {
        FocusLevel(listed.end);
    } else if (won && won->chapter == chapter) {
        FocusLevel(won->id);
    }
}

void LevelSelectorController::HidePanel() {
    levelSelectPanel->SetActive(false);
    ClearRows();
}

void LevelSelectorController::LayOut(int chapter, const std::vector<LevelRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows already there are refilled and only the rest are created: three rows given five
        // make two more. Surplus rows are not removed, so a shorter list needs ClearRows first, as
        // in Init.
        if (i == activeLvlContainer.size())
            activeLvlContainer.emplace_back(levelContainerPrefab.Instantiate(*levelContainer));
        activeLvlContainer[i]->Init(chapter, rows[i]);
    }
}

void LevelSelectorController::ClearRows() {
    for (const auto& row : activeLvlContainer) {
        row->Owner().SetActive(false);
        row->DestroyObject();
    }
    activeLvlContainer.clear();
}

// Choosing a level

void LevelSelectorController::ChooseFocus(int chapter, int lastListed) {
    const int next = Data().GetNextLevel(chapter);
    const int keyless = Data().GetFocusKeyLevel(chapter);
    // The next level is chosen if it is listed and keyless does not lie beyond it; otherwise
    // keyless, held to the list's end. With keyless 4 and next 6, a list ending at 12 gives 6, and
    // one ending at 5 gives 4.
    focusLevelIndex = keyless <= next && next <= lastListed ? next : std::min(keyless, lastListed);
}

int LevelSelectorController::GetFocusLevelIndex() const {
    // This level teaches that a key can take a second win, so the list stays on it until then.
    constexpr LevelId LESSON = SECOND_WIN_LESSON;
    // Focus 12 is read as 11 while level 11 of chapter 1 has a state below 2. focusLevelIndex
    // itself keeps 12, so the second win frees it without a new choice.
    const bool isHeldBack = Data().currentChapter == LESSON.chapter && focusLevelIndex == LESSON.id + 1 &&
                            Data().GetLevelState(LESSON.chapter, LESSON.id) < 2;
    return isHeldBack ? LESSON.id : focusLevelIndex;
}

void LevelSelectorController::OnSelectLevel(LevelBtnController& button) {
    const LevelId level{button.Chapter(), button.Index()};
    card->Show(*LevelDataController::instance->currentLevel, Data().GetLevelState(level.chapter, level.id));

    if (currentLevelBtn && currentLevelBtn != &button) {
        for (const auto& booster : FindAll<ItemBtnController>()) booster->OnSelectLevelChange();
        currentLevelBtn->OnLostFocus();
    }
    currentLevelBtn = button;
    ShowDetailLevel(level.chapter, level.id);

    // A scroll already under way keeps its goal, such as one that Init starts before the focused
    // button selects itself.
    if (!scroll->IsScrolling()) FocusLevel(level.id);
    Broadcast(TavroMessageType::OnOpenLevelSelect, {level.chapter, level.id});
}

void LevelSelectorController::ShowDetailLevel(int chapter, int id) const {
    // Below the maximum state the card offers play; at the maximum, an extra job brings play back
    // with extraJob shown, and without one notify stands in.
    const bool isMastered = Data().GetLevelState(chapter, id) == MAX_LEVEL_STATE;
    const bool isExtraJob = isMastered && Data().extraJobData.IsExtraJob(chapter, id);
    const bool isPlayable = !isMastered || isExtraJob;
    card->playBtn->SetActive(isPlayable);
    card->detailLevel->SetActive(isPlayable);
    notify->SetActive(!isPlayable);
    extraJob->SetActive(isExtraJob);
}

void LevelSelectorController::OnFindExtraJob() {
    const int chapter = Data().currentChapter;
    int level = Data().extraJobData.GetExtraJobId(chapter);
    if (Data().GetHighestLevel(chapter) >= level) {
        FocusLevel(level);
    } else {
        FocusCurrentLevel();
        level = Data().GetFocusKeyLevel(chapter);
    }

    // No button means that the level is not listed, so the key box, if there is one, is clicked in
    // its place.
    if (auto* button = GetLevelBtn(chapter, level)) {
        button->OnSelectLevel();
    } else if (auto* box = Find<KeyBoxBtnController>()) {
        box->OnClickBox();
    }
}

LevelBtnController* LevelSelectorController::GetLevelBtn(int chapter, int id) const {
    for (const auto& row : activeLvlContainer)
        if (auto* button = row->GetLevelBtn(chapter, id)) return button;
    return nullptr;
}

// Scrolling

int LevelSelectorController::GetContentScrollPos(int levelIndex) const {
    return LevelListScroll::OffsetOf(levelIndex, static_cast<int>(activeLvlContainer.size()));
}

void LevelSelectorController::FocusLevel(int level) const {
    scroll->ScrollTo(GetContentScrollPos(level));
}

void LevelSelectorController::FocusBoxKey() const {
    FocusLevel(static_cast<int>(activeLvlContainer.size()) * LEVELS_PER_ROW - 1);
}

void LevelSelectorController::FocusCurrentLevel() const {
    FocusLevel(Data().GetFocusKeyLevel(Data().currentChapter));
    if (const LevelDataPtr level = LevelDataController::instance->currentLevel)
        Broadcast(TavroMessageType::OnFocusLevel, {level->chapter, level->id});
}

// The key box

bool LevelSelectorController::IsEnableGiftBox() {
    const int chapter = Data().currentChapter;
    const LevelGroup group = LevelGroup::Reached(chapter);
    // Asking also rechooses focusLevelIndex, against the end of the reached group and not of the
    // next one.
    ChooseFocus(chapter, group.end);
    return group.IsComplete() &&
           (Data().GetFocusKeyLevel(chapter) >= group.end || Data().GetNextLevel(chapter) == group.end);
}

void LevelSelectorController::OnClickOpenLevelBox() {
    const int chapter = Data().currentChapter;
    const LevelGroup group = LevelGroup::Reached(chapter);
    const int nextEnd = group.NextEnd(chapter);
    levelSelectPanel->SetActive(true);
    if (nextEnd == group.end) {
        if (auto* menu = Find<MainMenuController>()) menu->DelayUnlockAndCollectReward();
        return;
    }

    LayOut(chapter, LevelRowsUpTo(nextEnd, true));
    focusLevelIndex = Data().GetNextLevel(chapter);
    FocusLevel(focusLevelIndex);
}

// Playing

void LevelSelectorController::OnClickPlay() {
    // The handle covers the 0.15 second wait, so a second tap within it does not start the level
    // twice.
    if (starting.IsRunning() || SceneController::instance->IsChangingScene()) return;

    SpawnEffect(tapParticle, card->playBtn->Position(), 1);
    starting = StartRoutine(DelayLoadLevel());
}

Routine LevelSelectorController::DelayLoadLevel() {
    co_await Seconds(0.15f);
    ForgetWonLevel();

    LevelDataController& levels = *LevelDataController::instance;
    // An event's list, opened meanwhile, may have made one of its own levels current: play the one on this card.
    if (levels.currentLevel && IsAlive(currentLevelBtn) && levels.currentLevel->chapter != currentLevelBtn->Chapter())
        levels.LoadLevel(currentLevelBtn->Chapter(), currentLevelBtn->Index());
    const LevelDataPtr level = levels.currentLevel;
    // Having no level ends here, as does a start that succeeds. A refusal goes on to
    // onOutOfEnergy, which must be set, since calling an empty std::function throws.
    if (!level || StartLevel(level->Id())) co_return;

    SetMenuTab(MenuTab::POPUP);
    onOutOfEnergy();
}

}  // namespace sizzlyn
