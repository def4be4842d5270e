#pragma once

#include <functional>
#include <string_view>

#include "tutorials/Tutor.h"

/// The popups that point at one control of the main menu, and work it when they are tapped. None stops the time.
namespace sizzlyn {

/// Play, on the player's first visit.
class PlayBtnTutorialPanel final : public Tutor {
public:
    void OnClick();

private:
    void OnStart() override;
};

/// The first level whose key takes two wins, and then Play.
class Level6_2TutorialPanel final : public Tutor {
public:
    void OnClickLevelBtnTut();
    void OnClickPlay();

private:
    void OnStart() override;
};

/// The first key box that is full.
class MysteryBoxTutorialPanel final : public Tutor {
public:
    void Init(const Object& box);
    void OnClick();
};

/// The tab of the machine upgrades.
class ToolPanelTutorial final : public Tutor {
public:
    void OnClick();

private:
    void OnStart() override;
};

/// A booster on the level card, to be bought or taken along.
class ItemSelectTutorialPanel final : public Tutor {
public:
    void Init(const Object& button, std::string_view text, std::function<void()> onClick);
    void OnClick();

private:
    std::function<void()> onClickCallback;
};

/// The free unit of a booster in the shop.
class FreeItemTutorialPanel final : public Tutor {
public:
    void Init(int item, const Object& buyButton, std::function<void()> onClick);
    void OnClick();

private:
    int itemId = 0;
    std::function<void()> onClickCallback;
};

}  // namespace sizzlyn
