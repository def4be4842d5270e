/*
 * Opens pages over controls of the menu and does the control's work from code when the page is
 * tapped. A popup starts in OnStart or Init, and its closing handler calls a menu controller or
 * the stored callback before it destroys the popup. The handlers also free the back key, except in
 * FreeItemTutorialPanel, which never touches it and closes along with its button instead.
 */
#include "tutorials/menu/MenuPopups.h"

#include <utility>

#include "engine/scene/Find.h"
#include "engine/widgets/Toggle.h"
#include "foundation/data/DataController.h"
#include "foundation/online/APIController.h"
#include "menus/MenuTab.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/levels/KeyBoxBtnController.h"
#include "menus/levels/LevelBtnController.h"
#include "menus/levels/LevelSelectorController.h"
#include "progression/levels/LevelCard.h"

namespace sizzlyn {
namespace {

/// Throws when the menu has none.
template <class T>
T& InMenu() {
    // Dereferencing an empty Ref throws, where a plain null pointer would be undefined behaviour.
    return *Ref<T>(Find<T>());
}

SpotArea PlayButton() {
    return AreaOf(*InMenu<LevelSelectorController>().card->playBtn);
}

}  // namespace

void PlayBtnTutorialPanel::OnStart() {
    SetMenuTab(MenuTab::LEVELS);
    // The button's area is worked out inside the lambda, so it is taken when the page opens, three
    // seconds after the change of tab.
    After(3,
          [this] { PopUp({.text = "tut_play", .area = PlayButton()}, Call<&PlayBtnTutorialPanel::OnClick>(*this)); });
}

void PlayBtnTutorialPanel::OnClick() {
    ReportTutorial("tut_playbtn_click");
    InMenu<LevelSelectorController>().OnClickPlay();
    AllowBackKey(true);
    DestroyObject();
}

void Level6_2TutorialPanel::OnStart() {
    SetMenuTab(MenuTab::LEVELS);
    After(0.5f, [this] {
        constexpr LevelId LEVEL = LevelSelectorController::SECOND_WIN_LESSON;
        const LevelBtnController* button = InMenu<LevelSelectorController>().GetLevelBtn(LEVEL.chapter, LEVEL.id);
        // If the selector has no button for this level, the page opens with a default area instead
        // of failing.
        PopUp({.text = "tut_second_win", .area = button ? AreaOf(button->Owner()) : SpotArea()},
              Call<&Level6_2TutorialPanel::OnClickLevelBtnTut>(*this));
    });
}

void Level6_2TutorialPanel::OnClickLevelBtnTut() {
    // Show rather than PopUp, so the second page replaces the first without playing the sound
    // again.
    Show({.text = "tut_second_win_play", .area = PlayButton()}, Call<&Level6_2TutorialPanel::OnClickPlay>(*this));
}

void Level6_2TutorialPanel::OnClickPlay() {
    // Without energy no level starts, and nothing else would free it.
    AllowBackKey(true);
    InMenu<LevelSelectorController>().OnClickPlay();
    APIController::Instance->LogEventCompleteTut();
    DestroyObject();
}

void MysteryBoxTutorialPanel::Init(const Object& box) {
    // Held until OnClick, the only place where this popup allows the key again.
    AllowBackKey(false);
    PopUp({.text = "tut_key_box", .area = AreaOf(box)}, Call<&MysteryBoxTutorialPanel::OnClick>(*this));
}

void MysteryBoxTutorialPanel::OnClick() {
    AllowBackKey(true);
    ReportTutorial("tut_mystery_key_box");
    InMenu<KeyBoxBtnController>().OnClickBox();
    DestroyObject();
}

void ToolPanelTutorial::OnStart() {
    SetMenuTab(MenuTab::POPUP);
    // Unlike in the delayed popups above, the area is worked out now and the page opens 0.75
    // seconds later. It points at the last tab, so the list must not be empty.
    PopUpAfter(0.75f, {.text = "tut_upgrade_tab", .area = AreaOf(InMenu<DetailPanelController>().tabs.back()->Owner())},
               Call<&ToolPanelTutorial::OnClick>(*this));
}

void ToolPanelTutorial::OnClick() {
    // This popup does not block the key itself; the call frees it in case it was blocked
    // beforehand.
    AllowBackKey(true);
    InMenu<DetailPanelController>().OnClickMachineUpgrade();
    DestroyObject();
}

void ItemSelectTutorialPanel::Init(const Object& button, std::string_view text, std::function<void()> onClick) {
    onClickCallback = std::move(onClick);
    // The button's area is fixed here too, half a second before the page appears.
    PopUpAfter(0.5f, {.text = text, .area = AreaOf(button)}, Call<&ItemSelectTutorialPanel::OnClick>(*this));
    AllowBackKey(false);
    SetMenuTab(MenuTab::POPUP);
}

void ItemSelectTutorialPanel::OnClick() {
    // First, or the shop that this may open would not be on the stack, and the back key would close what is under it.
    AllowBackKey(true);
    onClickCallback();
    // Comes after the callback has returned, because the callback is a member of this popup.
    DestroyObject();
}

void FreeItemTutorialPanel::Init(int item, const Object& buyButton, std::function<void()> onClick) {
    itemId = item;
    onClickCallback = std::move(onClick);
    PopUp({.text = "tut_booster_free", .area = AreaOf(buyButton)}, Call<&FreeItemTutorialPanel::OnClick>(*this));
    // If the button goes away first, the popup closes without OnClick, and so without claiming the
    // free unit.
    LeaveWith(buyButton);
}

void FreeItemTutorialPanel::OnClick() {
    // The callback runs before ClaimFree, so it does its work while this unit has not yet been
    // claimed here.
    onClickCallback();
    DataController::instance->ClaimFree(itemId);
    DestroyObject();
}

}  // namespace sizzlyn
