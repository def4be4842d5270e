#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/Crypto.h"
#include "services/backend/RouteGroups.h"

namespace sizzlyn {
namespace {

using Call = BackEnd::Call;
using Json = nlohmann::json;

constexpr std::size_t PLAYER_ID_LENGTH = 24;
constexpr std::size_t TOKEN_BYTES = 24;
/// More than one, so that a request sent just before a new login is still accepted.
constexpr std::int64_t TOKENS_KEPT_PER_PLAYER = 4;

/// Only a digest is stored: the database alone lets nobody log in.
std::string IssueToken(Database& db, const std::string& player) {
    std::string token = ToHex(SecureRandomBytes(TOKEN_BYTES));
    db.Execute("INSERT INTO player_tokens VALUES (?, ?)", {Sha256Hex(token), player});
    db.Execute(
        "DELETE FROM player_tokens WHERE player = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM player_tokens WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {player, TOKENS_KEPT_PER_PLAYER});
    return token;
}

ServiceResponse LogIn(const Call& call) {
    const Json login = call.Body();
    const std::string appId = login.at("appId");
    const std::string deviceId = login.at("deviceId");
    if (appId.empty() || deviceId.empty())
        throw ServiceError(HttpStatus::BAD_REQUEST, "An app and a device are needed");

    const std::string player = Sha256Hex(appId + '\n' + deviceId).substr(0, PLAYER_ID_LENGTH);
    Json answer = call.seed.at("login");
    answer["accessToken"] = IssueToken(call.db, player);
    answer["utcTime"] = call.now.ticks;
    answer["userId"] = player;
    return BackEnd::Answer(answer);
}

Json Property(Database& db, const std::string& player, std::string_view name) {
    const auto row = db.First("SELECT value FROM player_properties WHERE player = ? AND name = ?", {player, name});
    return row ? Json::parse(row->Text(0)) : Json();
}

ServiceResponse SetProperties(const Call& call) {
    for (const auto& [name, value] : call.Body().get<Json::object_t>()) {
        call.db.Execute("REPLACE INTO player_properties VALUES (?, ?, ?)", {call.player, name, value.dump()});
    }
    return BackEnd::Done();
}

ServiceResponse GetProperties(const Call& call) {
    Json answer = Json::object();
    std::istringstream fields(call.request.Parameter("fields"));
    for (std::string name; std::getline(fields, name, ',');) {
        if (Json value = Property(call.db, call.player, name); !value.is_null()) answer[name] = std::move(value);
    }
    return BackEnd::Answer(answer);
}

ServiceResponse CountInvites(const Call& call) {
    return ServiceResponse::Text(call.seed.at("inviteCount").dump());
}

}  // namespace

std::string AuthenticatePlayer(Database& db, const ServiceRequest& request) {
    const auto row = db.First("SELECT player FROM player_tokens WHERE digest = ?", {Sha256Hex(request.BearerToken())});
    if (!row) throw ServiceError(HttpStatus::UNAUTHORIZED, "Log in first");
    return row->Text(0);
}

std::string TextProperty(Database& db, const std::string& player, std::string_view name) {
    const Json value = Property(db, player, name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

void AddPlayerRoutes(BackEnd& backEnd) {
    backEnd.CreateTable("CREATE TABLE IF NOT EXISTS player_tokens (digest TEXT PRIMARY KEY, player TEXT)");
    backEnd.CreateTable(
        "CREATE TABLE IF NOT EXISTS player_properties (player TEXT, name TEXT, value TEXT, PRIMARY KEY (player, "
        "name))");

    backEnd.AddPublic("POST", "/api/auth/login", LogIn);
    backEnd.AddPublic("POST", "/api/auth/sdk/login", LogIn);
    backEnd.Add("POST", "/api/user/set", SetProperties);
    backEnd.Add("GET", "/api/user/properties", GetProperties);
    backEnd.Add("GET", "/api/user/inviteCount", CountInvites);
}

}  // namespace sizzlyn
