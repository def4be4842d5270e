#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "menus/upgrades/UpgradeKind.h"

namespace sizzlyn {

class Image;
class Skeleton;
class UpgradeScreen;

/// A machine's or an ingredient's tile on its upgrade screen. It is a closed crate until that is unlocked, and is
/// unpacked the first time that it is seen afterwards.
class UpgradeButton : public Component {
public:
    /// Followed by the id: 1 once the crate was unpacked.
    static constexpr std::string_view BOX_OPEN = "box_open";

    int id = 0;
    std::string nameKey;
    /// By level.
    std::array<std::string, MAX_UPGRADE_LEVEL> sprites;
    Ref<UpgradeScreen> screen;
    /// All that the crate hides.
    Ref<Object> contents;
    Ref<Image> image;
    std::array<Ref<Object>, MAX_UPGRADE_LEVEL> levels;
    Ref<Skeleton> mysteryBox;
    Ref<Object> focusFrame;
    Ref<Object> recommendTag;
    Template<> openBoxEffectPrefab;

    void Init();
    void OnLostFocus() const { focusFrame->SetActive(false); }

    /// Its picture as it is, or after so many more upgrades.
    const std::string& Sprite(int upgrades = 0) const;

protected:
    explicit UpgradeButton(const UpgradeKind& kind) : kind(kind) {}

    void OnTap();

private:
    virtual int PicturedLevel() const { return kind.Level(id); }

    void ShowContents(bool isShown) const;
    Routine Unpack(std::string mark);

    const UpgradeKind& kind;
    RoutineHandle unpacking;
};

class MachineBtnController final : public UpgradeButton {
public:
    MachineBtnController() : UpgradeButton(UpgradeKind::MACHINE) {}
    void OnSelectMachine() { OnTap(); }
};

class IngredientBtnController final : public UpgradeButton {
public:
    IngredientBtnController() : UpgradeButton(UpgradeKind::INGREDIENT) {}
    void OnSelectIngredient() { OnTap(); }

private:
    int PicturedLevel() const override;
};

}  // namespace sizzlyn
