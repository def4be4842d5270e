#include "services/backend/BackEnd.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/Assets.h"
#include "services/backend/RouteGroups.h"

namespace sizzlyn {
namespace {

constexpr std::string_view SEED_FILE = "services/seed.json";
constexpr int DEEPEST_NESTING = 32;

nlohmann::json ReadSeed() {
    auto seed = nlohmann::json::parse(Assets::Read(SEED_FILE).value_or(""), nullptr, false);
    if (!seed.is_object()) throw std::runtime_error(fmt::format("Cannot read {}", Assets::PathOf(SEED_FILE).string()));
    return seed;
}

}  // namespace

nlohmann::json BackEnd::Call::Body() const {
    // Writing a value out again recurses, so a stranger must not choose its depth.
    return nlohmann::json::parse(request.body, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > DEEPEST_NESTING) throw ServiceError(HttpStatus::BAD_REQUEST, "The request is nested too deeply");
        return true;
    });
}

BackEnd::BackEnd(ServiceContext& context) : context(context), seed(std::make_shared<nlohmann::json>(ReadSeed())) {}

void BackEnd::AddRoutes(ServiceContext& context) {
    BackEnd backEnd(context);
    AddPlayerRoutes(backEnd);
    AddAppRoutes(backEnd);
    AddAnalyticsRoutes(backEnd);
    AddMailRoutes(backEnd);
    AddRankingRoutes(backEnd);
    AddAdRoutes(backEnd);
}

void BackEnd::AddPublic(std::string method, std::string_view path, Handler handler) {
    context.router.Add(std::move(method), path, [&in = context, seed = seed, handler](const ServiceRequest& request) {
        return handler({request, *seed, in.db, in.clock.UtcNow()});
    });
}

void BackEnd::Add(std::string method, std::string_view path, Handler handler) {
    context.router.Add(std::move(method), path, [&in = context, seed = seed, handler](const ServiceRequest& request) {
        return handler({request, *seed, in.db, in.clock.UtcNow(), AuthenticatePlayer(in.db, request)});
    });
}

ServiceResponse BackEnd::Answer(const nlohmann::json& value) {
    return ServiceResponse::Json(value.dump());
}

std::string BackEnd::InLanguage(const nlohmann::json& texts, const std::string& language) {
    return texts.at(texts.contains(language) ? language : "en");
}

}  // namespace sizzlyn
