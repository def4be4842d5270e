#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sizzlyn {

class Fields;
class TableCheck;

/// How often one placement may offer a rewarded video.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;
    /// Seconds.
    int adsCooldown = 1800;

    void ListFields(Fields& field);
};

struct AdsSettings {
    std::vector<AdsSetting> adsSettings;

    void ListFields(Fields& field);
};

/// When an interstitial may be shown.
struct AdsFullCondition {
    /// None in the levels below `Level` of the chapters up to `Chap`.
    int Chap = 0;
    int Level = 0;
    /// How many pauses, losses and wins go by without one. A `PauseCount` of -1 means never.
    int PauseCount = 0;
    int FailCount = 0;
    int WinCount = 0;
    /// Seconds between two.
    int TimeCheck = 0;

    void ListFields(Fields& field);
};

/// Sorts players into classes by what they have spent and how many keys they hold, and gives each class its ads.
struct PlayerClassifyData {
    static constexpr int CLASS_COUNT = 5;

    float moneyThreshold = 5.99f;
    std::vector<int> keyThresholds{15, 35};
    std::vector<AdsSettings> adsSettingsCollection;
    std::vector<AdsFullCondition> adsFullConditions;

    /// 0..2 for those who never paid, by their keys; 3 for payers and 4 for big ones.
    int ClassOf(float spending, int keys) const;
    /// The finer band for analytics: "f1" to "f3", or "i1" to "i300".
    std::string_view PayerBandOf(float spending, int keys) const;

    void ListFields(Fields& field);
    void Validate(TableCheck& check) const;
};

}  // namespace sizzlyn
