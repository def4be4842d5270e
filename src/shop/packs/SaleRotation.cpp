/*
 * Works out which pack is on sale by walking the six in order and taking the first whose window is
 * still running. Windows start when a pack is reached, so each call to Choose may write
 * preferences.
 */
#include "shop/packs/SaleRotation.h"

#include <algorithm>
#include <span>

#include "engine/Host.h"

namespace sizzlyn {

bool SaleRotation::TakesPart(int index) const {
    // Rounds down to the slot's origin pack: index 4 looks at packs 3 to 5. The origin pack itself
    // stays in even after it was taken.
    const auto slot = std::span(packIds).subspan(index - index % PACKS_A_SLOT, PACKS_A_SLOT);
    return index % PACKS_A_SLOT == 0 ||
           std::ranges::none_of(slot, [](const std::string& id) { return Prefs().GetInt(id) != 0; });
}

float SaleRotation::CycleTime() const {
    float total = 0;
    for (int index = 0; index < PACK_COUNT; ++index)
        if (TakesPart(index)) total += catalogue.GetPackLifeTime(packIds[index]);
    return total;
}

std::optional<SaleRotation::Sale> SaleRotation::Choose(float now) const {
    const float cycle = CycleTime();
    for (int index = 0; index < PACK_COUNT; ++index) {
        if (!TakesPart(index)) continue;

        const std::string key = WindowKey(packIds[index]);
        // A stored 0 means never started. With two packs of 600 seconds, the first starting at
        // 1000 and the second at 1600, the first restarts once 2200 has passed.
        if (const float stored = Prefs().GetFloat(key); stored == 0 || now - stored > cycle) Prefs().SetFloat(key, now);
        const float start = Prefs().GetFloat(key);
        const float lifeTime = catalogue.GetPackLifeTime(packIds[index]);
        if (now - start < lifeTime) return Sale{index, double{start} + lifeTime};
    }
    return std::nullopt;
}

}  // namespace sizzlyn
