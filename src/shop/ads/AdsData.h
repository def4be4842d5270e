#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/content/PlayerClassifyData.h"

namespace sizzlyn {

class Fields;

/// How much one rewarded-video placement has been used. Its times are local-clock seconds since 2000.
struct AdsData {
    /// This long after the last video the count starts afresh.
    static constexpr double WINDOW = 64'800;

    std::string adsName = "default";
    int adsCount = 0;
    double adsTimeStamp = 0;

    bool CanShowAds(const AdsSetting& setting, double now);
    void OnShowAds(double now);
    /// Whole minutes, and at least 1.
    int GetAdsCooldown(const AdsSetting& setting, double now) const;

    void ListFields(Fields& field);
};

/// The contents of the ads file. A name that it lacks is treated as a placement that has never been used.
struct AdsDataCollection {
    std::vector<AdsData> adsCollection;

    static AdsDataCollection For(const std::vector<AdsSetting>& settings);

    AdsData GetAdsDataByName(std::string_view name) const;
    /// Follows the settings only when there are more of them than records.
    void UpdateAdsCollection(const std::vector<AdsSetting>& settings);

    bool CanShowAds(std::string_view name, const std::vector<AdsSetting>& settings, double now);
    void OnWatchAdsCompleted(std::string_view name, double now);
    void ResetAdsCount(std::string_view name);
    int GetAdsCooldown(std::string_view name, const std::vector<AdsSetting>& settings, double now) const;

    void ListFields(Fields& field);
};

/// The last setting of that name, or else the default one.
AdsSetting SettingNamed(const std::vector<AdsSetting>& settings, std::string_view name);

}  // namespace sizzlyn
