#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "shop/packs/SaleRotation.h"

namespace sizzlyn {

class Animator;
class Label;
class PackPanelController;

/// Shows the sale pack whose turn it is on the main menu, and opens its panel.
class PacksLogicController final : public Component {
public:
    /// When a sale pack's panel was last opened.
    static constexpr std::string_view PACK_TIMESTAMP = "pack_timestamp";

    struct Icon {
        Ref<Object> button;
        Ref<Label> countDownText;
        /// Has the state "Effect".
        Ref<Animator> animator;
    };
    struct Listing {
        std::string id;
        Template<PackPanelController> panel;
    };

    /// For the origin packs, and for the sale variants.
    std::array<Icon, 2> packIcons;
    /// Each has two slots for every player class from 1 on.
    std::vector<Listing> originPacks;
    std::vector<Listing> salePacksLevel1;
    std::vector<Listing> salePacksLevel2;
    /// Where bought boosters fly to.
    Ref<Object> shopBtn;

    /// Empty when nothing is on sale.
    const std::string& ActivePack() const { return activePack; }
    float GetPackCycleTime() const { return Rotation().CycleTime(); }
    const Template<PackPanelController>& GetActiveSalePrefab() const { return ListingAt(activePackIndex).panel; }

    void OnClickOpenPackPanel() const;
    /// Opens the starter pack, or else the sale pack, if it has not been seen for long enough.
    void CheckAndOpenPackPanel() const;
    /// Whether both of them are due.
    bool CanOpenPackPanel() const;
    static bool CheckWinLoseOpenCondition();

private:
    void OnStart() override;

    const Listing& ListingAt(int index) const;
    SaleRotation Rotation() const;
    Routine RandomPackAnimation(Ref<Animator> activeAnim);
    static bool IsDue(std::string_view stampKey);

    std::string activePack;
    int activePackIndex = 0;
};

}  // namespace sizzlyn
