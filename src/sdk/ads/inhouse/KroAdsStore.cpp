/*
 * Keeps at most one creative for each kind, in a slot found from the kind's number. A later
 * creative replaces an earlier one of its kind: of two banners, the one stored last stays.
 */
#include "sdk/ads/inhouse/KroAdsStore.h"

namespace sizzlyn {

void KroAdsData::ListFields(Fields& field) {
    field("id", id);
    field("type", type);
    field("fileName", fileName);
    field("urlRedirect", urlRedirect);
    field("filePath", filePath);
}

std::optional<std::size_t> KroAdsStore::IndexOf(KroAdsType type) {
    // Kinds start at 1 and slots at 0, so `Icon` (1) gets 0 and `VideoAdLandscape` (7) gets 6. Any
    // other number gets no slot, which keeps it from becoming an index out of range.
    if (type < KroAdsType::Icon || type > KroAdsType::VideoAdLandscape) return std::nullopt;
    return static_cast<std::size_t>(type) - 1;
}

KroAdsStore::Slot KroAdsStore::GetAdsData(KroAdsType type) const {
    const auto index = IndexOf(type);
    if (!index || !slots[*index] || !slots[*index]->IsAdsAvaiable()) return std::nullopt;
    return slots[*index];
}

KroAdsStore::Slot KroAdsStore::GetInterstitialAd(ScreenOrientation orientation) const {
    return Oriented(orientation, KroAdsType::AdFullPortrait, KroAdsType::AdFullLandscape);
}

KroAdsStore::Slot KroAdsStore::GetVideoAd(ScreenOrientation orientation) const {
    return Oriented(orientation, KroAdsType::VideoAdPortrait, KroAdsType::VideoAdLandscape);
}

KroAdsStore::Slot KroAdsStore::Oriented(ScreenOrientation orientation, KroAdsType portrait,
                                        KroAdsType landscape) const {
    if (orientation == ScreenOrientation::Portrait) return GetAdsData(portrait);
    if (orientation == ScreenOrientation::LandscapeLeft) return GetAdsData(landscape);
    return std::nullopt;
}

void KroAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& item, const Files::Path& adsFolder) {
    if (const auto index = IndexOf(item.type)) {
        slots[*index] = {campaign.id, item.type, item.name, item.installLink, (adsFolder / item.name).string()};
    }
}

void KroAdsStore::ListFields(Fields& field) {
    // Each slot is saved under the name at its own index, so reordering the names would load an
    // existing file into the wrong kinds.
    for (std::size_t i = 0; i < slots.size(); ++i) field(SLOT_NAMES[i], slots[i]);
}

}  // namespace sizzlyn
