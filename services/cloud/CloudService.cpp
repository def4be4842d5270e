/*
 * Serves the remote configuration, trades a provider's credential for a bearer token, and keeps
 * one JSON text a user. Signing in stores the digest of a random token beside the user's id. A
 * node request then hashes the token that it bears, finds the user by that digest and compares him
 * with the user in the path. The handlers are plain functions that share nothing but the context,
 * which they hold by reference, so it must outlive the routes. A refusal leaves a handler as a
 * `ServiceError`.
 */
#include "services/cloud/CloudService.h"

#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Crypto.h"
#include "platform/cloud/http/CloudRoutes.h"
#include "platform/signin/StandInToken.h"

namespace sizzlyn {
namespace {

using nlohmann::json;

constexpr std::size_t TOKEN_BYTES = 32;

/// Read for every request, so that the file can be edited under a running server.
ServiceResponse GetConfig(ServiceContext& context, const ServiceRequest&) {
    const Files::Path& file = context.options.remoteConfigFile;
    if (file.empty()) return ServiceResponse::Json("{}");
    const auto text = Files::Read(file);
    // A path that is set but cannot be read is a failure and not an empty configuration, so a
    // mistyped path shows itself. The text goes out as it stands, without being parsed here.
    if (!text) throw std::runtime_error("cannot read the remote configuration " + file.string());
    return ServiceResponse::Json(*text);
}

// A field that is absent or no string makes the JSON library throw. An unknown provider is refused
// before an invalid token, so it answers 400 even when the token is bad too.
std::string UserOfCredential(const json& credential) {
    const std::string provider = credential.at("provider");
    const auto token = StandInToken::Parse(credential.at("token").get<std::string>());
    const bool isApple = provider == CloudRoutes::APPLE_PROVIDER;
    if (!isApple && provider != CloudRoutes::SOCIAL_PROVIDER) {
        throw ServiceError(HttpStatus::BAD_REQUEST, "The provider is unknown");
    }
    if (!token) throw ServiceError(HttpStatus::UNAUTHORIZED, "The credential is not valid");

    // A social token has no nonce, so an identity token cannot dodge the check by posing as one.
    const std::string nonce = isApple ? Sha256Hex(credential.at("rawNonce").get<std::string>()) : "";
    // The client sends the raw nonce, while the token carries its SHA-256 in hex.
    if (token->nonce != nonce) throw ServiceError(HttpStatus::UNAUTHORIZED, "The nonce does not match");
    return token->subject;
}

ServiceResponse SignIn(ServiceContext& context, const ServiceRequest& request) {
    const std::string userId = UserOfCredential(json::parse(request.body));
    const std::string token = ToHex(SecureRandomBytes(TOKEN_BYTES));
    // This adds a row and touches no other, so a second sign-in leaves the user's earlier tokens
    // working.
    context.db.Execute("INSERT INTO cloud_tokens VALUES (?, ?)", {Sha256Hex(token), userId});
    return ServiceResponse::Json(json{{"userId", userId}, {"token", token}}.dump());
}

/// The node that the request names, provided that it belongs to the bearer.
std::string OwnNode(ServiceContext& context, const ServiceRequest& request) {
    const auto bearer =
        context.db.First("SELECT user_id FROM cloud_tokens WHERE digest = ?", {Sha256Hex(request.BearerToken())});
    if (!bearer) throw ServiceError(HttpStatus::UNAUTHORIZED, "Sign in first");
    // An unknown token gives 401, a known one on another user's path 403. Handlers must use the id
    // returned here as their key.
    if (bearer->Text(0) != request.Parameter("user")) throw ServiceError(HttpStatus::FORBIDDEN, "Not your node");
    return bearer->Text(0);
}

ServiceResponse ReadNode(ServiceContext& context, const ServiceRequest& request) {
    // `OwnNode` runs while the arguments are built, so a refused request never reaches this query.
    // A user without a row gets 204, which differs from a node that holds `null`.
    const auto node = context.db.First("SELECT json FROM cloud_nodes WHERE user_id = ?", {OwnNode(context, request)});
    return node ? ServiceResponse::Json(node->Text(0)) : ServiceResponse{.status = HttpStatus::NO_CONTENT};
}

ServiceResponse WriteNode(ServiceContext& context, const ServiceRequest& request) {
    const std::string userId = OwnNode(context, request);
    // This checks syntax alone: a bare `3` passes as well as an object. The row is replaced whole
    // with the text as sent, and nothing is merged.
    if (!json::accept(request.body)) throw ServiceError(HttpStatus::BAD_REQUEST, "A node holds JSON");
    context.db.Execute("INSERT OR REPLACE INTO cloud_nodes VALUES (?, ?)", {userId, request.body});
    return {};
}

ServiceResponse RemoveNode(ServiceContext& context, const ServiceRequest& request) {
    // Deleting a node that does not exist succeeds too.
    context.db.Execute("DELETE FROM cloud_nodes WHERE user_id = ?", {OwnNode(context, request)});
    return {};
}

}  // namespace

void AddCloudRoutes(ServiceContext& context) {
    // Only a token's digest is kept, so the database file opens nobody's node.
    context.db.Execute("CREATE TABLE IF NOT EXISTS cloud_tokens (digest TEXT PRIMARY KEY, user_id TEXT NOT NULL)");
    // The primary key is what makes `INSERT OR REPLACE` overwrite a user's row rather than add
    // another.
    context.db.Execute("CREATE TABLE IF NOT EXISTS cloud_nodes (user_id TEXT PRIMARY KEY, json TEXT NOT NULL)");

    const auto add = [&context](const char* method, const std::string& path, auto answer) {
        // `std::ref` keeps `bind_front` from storing a copy of the context.
        context.router.Add(method, path, std::bind_front(answer, std::ref(context)));
    };
    // `OwnNode` reads the placeholder by this name, so the two must change together.
    const std::string node = std::string(CloudRoutes::NODES) + "{user}";
    add("GET", CloudRoutes::CONFIG, GetConfig);
    add("POST", CloudRoutes::SIGN_IN, SignIn);
    add("GET", node, ReadNode);
    add("PUT", node, WriteNode);
    add("DELETE", node, RemoveNode);
}

}  // namespace sizzlyn
