#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/backend/BackEnd.h"

/// The back end's routes, a group to a file, and the little that the groups need of one another.
namespace sizzlyn {

void AddPlayerRoutes(BackEnd& backEnd);
void AddAppRoutes(BackEnd& backEnd);
void AddAnalyticsRoutes(BackEnd& backEnd);
void AddMailRoutes(BackEnd& backEnd);
void AddRankingRoutes(BackEnd& backEnd);
void AddAdRoutes(BackEnd& backEnd);

/// The player to whom the request's token was issued. Throws `ServiceError` when there is none.
std::string AuthenticatePlayer(Database& db, const ServiceRequest& request);
/// A property that a player has set, or nothing when it is no text.
std::string TextProperty(Database& db, const std::string& player, std::string_view name);

/// The store keeps this many of the newest events.
constexpr std::int64_t STORED_EVENT_LIMIT = 5000;
void StoreEvent(const BackEnd::Call& call, const std::string& name, const nlohmann::json& parameters);

}  // namespace sizzlyn
