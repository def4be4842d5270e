#pragma once

#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "menus/upgrades/UpgradeButton.h"
#include "platform/base/Color.h"

namespace sizzlyn {

class Image;
class Label;
class ScrollView;

/// One line of an upgrade's details: a figure as it is, and as the next level would make it.
struct UpgradeStat {
    Ref<Object> row;
    Ref<Label> current;
    Ref<Object> upgradedBlock;
    Ref<Label> upgraded;
    /// The colour of an upgraded figure that is a gain; one that the upgrade leaves as it is looks like `current`.
    Color gain;

    /// With `unitKey`, each figure goes into that key's text, such as "{0}s".
    void Show(std::string_view now, std::string_view next, bool hasNext, std::string_view unitKey = {}) const;
};

/// What the two upgrade tabs share: choosing among the tiles, showing what the next level gives, and paying for it.
class UpgradeScreen : public Component {
public:
    std::vector<Ref<UpgradeButton>> buttons;
    Ref<ScrollView> list;
    Ref<Object> detailPanel;
    Ref<Label> nameText;
    Ref<Image> currentImage;
    /// The arrow and the next level's picture.
    Ref<Object> nextLook;
    Ref<Image> nextImage;
    /// Holds the upgrade button and its price.
    Ref<Object> costPanel;
    Ref<Object> upgradeBtn;
    /// What the button says when the upgrade is paid for, with the price, and when it is given.
    Ref<Object> paidLook;
    Ref<Object> freeLook;
    Ref<Label> upgradePriceText;
    /// Takes the place of `costPanel` at the last level.
    Ref<Object> maxedNotice;
    Template<> tapParticle;
    Template<> upgradeEffect;

    void Select(UpgradeButton& button);
    const UpgradeButton* Selected() const { return current; }
    /// Pays with gold, or else offers to make up the rest in rubies.
    void OnClickUpgrade();
    void HidePanel() { DestroyObject(); }
    /// While a walk-through gives the upgrade away, the button says so in place of the price.
    void ShowAsFree(bool isFree);

protected:
    explicit UpgradeScreen(const UpgradeKind& kind) : kind(kind) {}

    void OnCreate() override;
    /// Raises the selected one by a level that is paid for.
    void Upgrade();
    /// Where a hint would point: the upgrade button if an upgrade is worth suggesting, else the origin.
    Vec2 SuggestedButtonPosition() const;

private:
    virtual void ShowStats(int id, bool hasNext) = 0;

    UpgradeButton& FirstChoice() const;
    void BringIntoView(const UpgradeButton& button) const;
    void RefreshDetail();
    Routine ShowDetail();
    Routine ShowUpgrade(Ref<UpgradeButton> button);
    void PopButton();

    const UpgradeKind& kind;
    Ref<UpgradeButton> current;
    RoutineHandle refresh;
    bool isUpgrading = false;
};

}  // namespace sizzlyn
