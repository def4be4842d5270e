#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/Assets.h"
#include "services/backend/RouteGroups.h"

namespace sizzlyn {
namespace {

using Call = BackEnd::Call;
using Json = nlohmann::json;

ServiceResponse GetCampaign(const Call& call) {
    Json campaign = call.seed.at("campaign");
    for (Json& ad : campaign.at("ads")) {
        // The address by which the caller reached us is the one that it can reach again.
        ad["url"] =
            fmt::format("http://{}/creatives/{}", call.request.Header("host"), ad.at("name").get<std::string>());
    }
    return BackEnd::Answer(campaign);
}

/// Only a name that the seed lists ever becomes a path.
ServiceResponse GetCreative(const Call& call) {
    const std::string name = call.request.Parameter("name");
    const bool isListed =
        std::ranges::any_of(call.seed.at("campaign").at("ads"), [&](const Json& ad) { return ad.at("name") == name; });
    auto bytes = isListed ? Assets::Read("services/creatives/" + name) : std::nullopt;
    if (!bytes) throw ServiceError(HttpStatus::NOT_FOUND, "No such creative");
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

ServiceResponse ReportInteraction(const Call& call) {
    StoreEvent(call, "ads_interact", call.Body());
    return BackEnd::Done();
}

ServiceResponse GetAdSource(const Call& call) {
    return ServiceResponse::Text(call.seed.at("adSources").at(call.request.Parameter("type")).dump());
}

}  // namespace

void AddAdRoutes(BackEnd& backEnd) {
    backEnd.Add("GET", "/api/ads/request", GetCampaign);
    backEnd.Add("POST", "/api/ads/interact", ReportInteraction);
    backEnd.Add("GET", "/api/ads/getAdSource", GetAdSource);
    backEnd.AddPublic("GET", "/creatives/{name}", GetCreative);
}

}  // namespace sizzlyn
