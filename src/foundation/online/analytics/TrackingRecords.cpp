/*
 * Gives the tracking records their field names for serialisation, and fills an ad impression with
 * the player's state at the moment it is constructed. The strings passed to `field` are the names
 * used outside the program, so renaming a member need not change them.
 */
#include "foundation/online/analytics/TrackingRecords.h"

#include <utility>

#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"

namespace sizzlyn {

void IAATrackingInfor::ListFields(Fields& field) {
    field("ad_platform", ad_platform);
    field("ad_source", ad_source);
    field("ad_unit_name", ad_unit_name);
    field("ad_format", ad_format);
    field("currency", currency);
    field("value", value);
    field("rechargePoint", rechargePoint);
}

// Both controllers must exist by now, as their instances are used unchecked. `rechargePoint`
// carries the player's level as text here, and the class is sent one higher than it is held: class
// 0 becomes "1".
AdImpressionRequest::AdImpressionRequest(std::string platform, std::string source, std::string unitName,
                                         std::string format, std::string currencyCode, double revenue)
    : IAATrackingInfor{.ad_platform = std::move(platform),
                       .ad_source = std::move(source),
                       .ad_unit_name = std::move(unitName),
                       .ad_format = std::move(format),
                       .currency = std::move(currencyCode),
                       .value = revenue,
                       .rechargePoint = std::to_string(DataController::instance->Level())},
      userType(std::to_string(PlayerClassifyController::instance->GetPlayerClassifyLevel() + 1)) {}

void AdImpressionRequest::ListFields(Fields& field) {
    // The base's fields come first, so the record stays flat, with `userType` after the seven
    // shared ones.
    IAATrackingInfor::ListFields(field);
    field("userType", userType);
}

void ViewedAdsTrackingInfor::ListFields(Fields& field) {
    field("adsName", adsName);
    field("rechargePoint", rechargePoint);
}

void LevelTracking::ListFields(Fields& field) {
    field("name", name);
    field("value", value);
}

}  // namespace sizzlyn
