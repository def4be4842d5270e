/*
 * Grants the contents of a package and then plays its effects. The data is added and saved first,
 * so the flying props are only for show, and their number does not follow the amounts bought.
 */
#include "shop/window/ShopPackController.h"

#include <cstddef>
#include <vector>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/online/APIController.h"
#include "foundation/online/login/LoginRewardEffects.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "shop/Storefront.h"
#include "shop/window/BouncingIcon.h"

namespace sizzlyn {
namespace {

constexpr int RUBY_PROPS = 5;
constexpr std::size_t ITEM_PROPS = 10;

}  // namespace

void ShopPackController::Grant(float spread) const {
    if (!contents.CheckLists()) return;

    contents.Add();
    DataController::instance->SaveData(true);
    PlaySfx(Sounds::REWARD);
    // Without either icon, the unlimited energy effect is left out too.
    if (IsInMenu() && (rubyIcon || itemIcon)) PlayEffects(spread);
    APIController::Instance->LogEventEarnRuby(contents.rubyAmount, PackContents::BOUGHT);
}

void ShopPackController::PlayEffects(float spread) const {
    if (rubyIcon && contents.rubyAmount > 0)
        for (int i = 0; i < RUBY_PROPS; ++i) rubyIcon->Attract(RewardItem::RUBY, Position(), spread);
    // Spreads ten props evenly over the units. Three units give the indices 0, 0, 0, 0, 1, 1, 1,
    // 2, 2, 2; of twenty, every second one is shown. An empty list has to be skipped, as there
    // would be nothing to index.
    if (const std::vector<int> units = contents.BoosterUnits(); itemIcon && !units.empty())
        for (std::size_t i = 0; i < ITEM_PROPS; ++i)
            itemIcon->Attract(units[i * units.size() / ITEM_PROPS], Position(), spread);
    if (auto* energy = Find<IUnlimitedEnergyEffect>(); energy && contents.unlimitedEnergyTime > 0)
        energy->PlayUnlimitedEnergyEffect(nullptr);
}

}  // namespace sizzlyn
