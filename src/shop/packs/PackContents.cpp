/*
 * Turns a pack's amounts into one list of item lines and adds them to the player's data. Add and
 * BoosterUnits both build on Lines, so they skip empty amounts in the same way. Callers run
 * CheckLists before granting, and they save afterwards, because nothing here does.
 */
#include "shop/packs/PackContents.h"

#include <algorithm>
#include <cstddef>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/online/APIController.h"
#include "foundation/online/login/LoginRewardEffects.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "platform/base/Log.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

bool PackContents::CheckLists() const {
    if (itemIds.size() == itemAmounts.size()) return true;
    Log::Error("A pack lists {} boosters but {} amounts, and is not granted", itemIds.size(), itemAmounts.size());
    return false;
}

std::vector<Items> PackContents::Lines() const {
    std::vector<Items> lines{{RewardItem::RUBY, rubyAmount},
                             {RewardItem::GOLD, goldAmount},
                             {RewardItem::UNLIMITED_ENERGY, unlimitedEnergyTime}};
    // Stopping at the shorter list keeps both lookups in range even when CheckLists was not called
    // or failed; the surplus entries are left out.
    for (std::size_t i = 0; i < std::min(itemIds.size(), itemAmounts.size()); ++i)
        lines.push_back({itemIds[i], itemAmounts[i]});
    // Drops zero and negative amounts, so a pack with 200 rubies, no gold and no energy yields a
    // single currency line.
    std::erase_if(lines, [](const Items& line) { return line.itemQuantity <= 0; });
    return lines;
}

std::vector<int> PackContents::BoosterUnits() const {
    std::vector<int> units;
    // The temporary pack leaves the currencies at 0, so Lines filters them out and boosters
    // remain. Ids {5, 7} with amounts {2, 1} become {5, 5, 7}.
    for (const Items& line : PackContents{.itemIds = itemIds, .itemAmounts = itemAmounts}.Lines())
        units.insert(units.end(), line.itemQuantity, line.itemId);
    return units;
}

void PackContents::Add() const {
    DataController& data = *DataController::instance;
    for (const auto [id, amount] : Lines()) {
        // The id alone decides where a line goes, so a currency id placed in itemIds is credited
        // as that currency, not as a booster.
        switch (id) {
            case RewardItem::RUBY: data.AddRuby(amount); break;
            case RewardItem::GOLD: data.AddGold(amount); break;
            case RewardItem::UNLIMITED_ENERGY: data.AddUnlimitedEnergy(amount); break;
            default: data.AddItem(id, amount);
        }
    }
}

void PackContents::AddWithEffects(const Object& source, Object* energyParent) const {
    auto* menu = Find<IMainMenu>();
    // A counter rolls up from the balance that it finds when the flight begins.
    if (menu && rubyAmount > 0) menu->IncreaseGem(source.Position(), rubyAmount);
    if (menu && goldAmount > 0) menu->IncreaseCoin(source.Position(), goldAmount);
    Add();
    PlaySfx(Sounds::REWARD);
    // The effect needs the menu as well as the energy display. Without them the minutes have still
    // been added above.
    if (auto* energy = Find<IUnlimitedEnergyEffect>(); menu && energy && unlimitedEnergyTime > 0)
        energy->PlayUnlimitedEnergyEffect(energyParent);
}

void PackContents::Report(std::string_view source) const {
    if (rubyAmount > 0) APIController::Instance->LogEventEarnRuby(rubyAmount, source);
    if (goldAmount > 0) APIController::Instance->LogEventEarnGold(goldAmount, source);
}

}  // namespace sizzlyn
