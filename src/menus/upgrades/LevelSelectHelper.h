#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "menus/upgrades/UpgradeKind.h"

namespace sizzlyn {

/// Decides when an upgrade or a booster is worth suggesting before a level.
class LevelSelectHelper final : public Component {
public:
    static constexpr std::string_view HELPER_TIMESTAMP = "helper_timestamp";
    static constexpr double SECONDS_BETWEEN_SUGGESTIONS = 1800;

    Template<Component> itemHelperPrefab;
    Ref<Object> cameraCanvas;

    /// The player's gold, with the rubies exchanged.
    static int Budget();
    static bool CanUpgrade(const UpgradeKind& kind);
    static bool CanUpgradeMachine() { return CanUpgrade(UpgradeKind::MACHINE); }
    static bool CanUpgradeIngredients() { return CanUpgrade(UpgradeKind::INGREDIENT); }
    /// Whether the booster that suits the current level is in stock.
    static bool ShouldUseBoost();
    static bool CanShowHelper();

    void OpenHelperPanel() const;
};

}  // namespace sizzlyn
