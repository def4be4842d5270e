#pragma once

#include <string>

#include "engine/json/Fields.h"

/// The records in which ads and levels are described to the back end.
namespace sizzlyn {

/// One ad impression and what it earned.
struct IAATrackingInfor {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    double value = 0;
    std::string rechargePoint;

    void ListFields(Fields& field);
};

/// An impression, with the present player's level and class.
struct AdImpressionRequest : IAATrackingInfor {
    std::string userType;

    AdImpressionRequest(std::string platform, std::string source, std::string unitName, std::string format,
                        std::string currencyCode, double revenue);

    void ListFields(Fields& field);
};

struct ViewedAdsTrackingInfor {
    std::string adsName;
    int rechargePoint = 0;  ///< The keys that the player held.

    void ListFields(Fields& field);
};

struct LevelTracking {
    std::string name;
    std::string value;

    void ListFields(Fields& field);
};

}  // namespace sizzlyn
