/*
 * Keeps the count and the last time of use for each rewarded-video placement, and judges them
 * against settings that the caller passes in. The collection finds a record by name, finds the
 * setting of that record's name, and leaves the decision to `AdsData`. All times and cool-downs
 * are in seconds.
 */
#include "shop/ads/AdsData.h"

#include <algorithm>
#include <utility>

#include "engine/json/Fields.h"

namespace sizzlyn {
namespace {

// Searches from the back, so the later of two entries with one name wins. The pointer leads into
// the list itself and goes stale when the list is replaced.
template <class List>
auto* LastNamed(List& list, std::string_view name) {
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) { return entry.adsName == name; });
    return found == list.rend() ? nullptr : &*found;
}

}  // namespace

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
    const double rest = now - adsTimeStamp;
    // The window of 18 hours runs from the last video, so each new video extends it. With a quota
    // of 3, a third video blocks the placement until more than 64,800 seconds have passed without
    // one.
    if (rest > WINDOW) adsCount = 0;
    return adsCount < setting.adsQuota && rest > setting.adsCooldown;
}

void AdsData::OnShowAds(double now) {
    ++adsCount;
    adsTimeStamp = now;
}

int AdsData::GetAdsCooldown(const AdsSetting& setting, double now) const {
    // With a cool-down of 300 and a video 100 seconds ago, 200 seconds are left, which gives 3. A
    // cool-down that is over gives 1 as well, so the result cannot tell whether a video is
    // allowed.
    return std::max(1, static_cast<int>((adsTimeStamp + setting.adsCooldown - now) / 60));
}

void AdsData::ListFields(Fields& field) {
    field("adsName", adsName);
    field("adsCount", adsCount);
    field("adsTimeStamp", adsTimeStamp);
}

AdsDataCollection AdsDataCollection::For(const std::vector<AdsSetting>& settings) {
    AdsDataCollection fresh;
    for (const AdsSetting& setting : settings) fresh.adsCollection.push_back({.adsName = setting.adsName});
    return fresh;
}

AdsData AdsDataCollection::GetAdsDataByName(std::string_view name) const {
    const AdsData* record = LastNamed(adsCollection, name);
    return record ? *record : AdsData();
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
    if (adsCollection.size() >= settings.size()) return;

    // Usage carries over by name. Records A and B with settings B, C and D become B with its old
    // count, then C and D unused, and A is dropped. The old list must last until the loop has
    // copied from it.
    AdsDataCollection updated = For(settings);
    for (AdsData& record : updated.adsCollection)
        if (const AdsData* stored = LastNamed(adsCollection, record.adsName)) record = *stored;
    *this = std::move(updated);
}

bool AdsDataCollection::CanShowAds(std::string_view name, const std::vector<AdsSetting>& settings, double now) {
    AdsData unlisted;
    AdsData* stored = LastNamed(adsCollection, name);
    // A reference, so that a count cleared by the window is cleared in the collection too. An
    // unknown name is judged as an unused record called `default`, under the setting of that name.
    AdsData& record = stored ? *stored : unlisted;
    return record.CanShowAds(SettingNamed(settings, record.adsName), now);
}

void AdsDataCollection::OnWatchAdsCompleted(std::string_view name, double now) {
    if (AdsData* record = LastNamed(adsCollection, name)) record->OnShowAds(now);
}

void AdsDataCollection::ResetAdsCount(std::string_view name) {
    if (AdsData* record = LastNamed(adsCollection, name)) record->adsCount = 0;
}

int AdsDataCollection::GetAdsCooldown(std::string_view name, const std::vector<AdsSetting>& settings,
                                      double now) const {
    const AdsData record = GetAdsDataByName(name);
    return record.GetAdsCooldown(SettingNamed(settings, record.adsName), now);
}

void AdsDataCollection::ListFields(Fields& field) {
    field("adsCollection", adsCollection);
}

AdsSetting SettingNamed(const std::vector<AdsSetting>& settings, std::string_view name) {
    const AdsSetting* setting = LastNamed(settings, name);
    return setting ? *setting : AdsSetting();
}

}  // namespace sizzlyn
