#pragma once

#include "scenes/kit/Style.h"
#include "scenes/tutorials/TutorPage.h"

/// Hands the controls of the main menu the tutorials that they bring up.
namespace sizzlyn {

class DetailPanelController;
class ItemBtnController;
class KeyBoxBtnController;
class MachineUpgradeController;
class ShopItemBtnController;

/// The template of a menu's tutorial, which takes every tap from the start, also while it has no page up.
template <class T>
T& AddMenuTutor(Object& parent) {
    T& tutor = AddTutor<T>(parent);
    AddTapShield(tutor.Owner(), Kit::Layer::POPUP);
    return tutor;
}

void AttachTutorials(DetailPanelController& detail);
void AttachTutorials(ItemBtnController& button);
void AttachTutorials(KeyBoxBtnController& box);
void AttachTutorials(MachineUpgradeController& screen);
void AttachTutorials(ShopItemBtnController& button);

}  // namespace sizzlyn
