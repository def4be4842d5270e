/*
 * Trades a provider's credential for a user id and token at the cloud's server. The server's
 * answer is stored unchanged as a single secret, and the current id and token are parsed out of
 * that secret on each question. No copy is kept in memory, so signing in or out shows at the next
 * call.
 */
#include "platform/cloud/http/HttpCloudAuth.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/cloud/http/CloudRoutes.h"

namespace sizzlyn {
namespace {

/// Holds the server's answer whole, so that an id is never paired with another user's token.
constexpr std::string_view USER_SECRET = "cloud_user";

// Reads one text out of the stored JSON. No user, malformed JSON, a missing field and a field of
// another type all give nothing; the `false` makes the parser return a discarded value rather than
// throw.
std::optional<std::string> FieldOf(const std::optional<std::string>& user, const char* name) {
    if (!user) return std::nullopt;
    const auto json = nlohmann::json::parse(*user, nullptr, false);
    const auto field = json.find(name);
    if (field == json.end() || !field->is_string()) return std::nullopt;
    return field->get<std::string>();
}

}  // namespace

HttpCloudAuth::HttpCloudAuth(CloudConnection connection, ISecrets& secrets)
    : connection(std::move(connection)), secrets(secrets) {}

void HttpCloudAuth::SignIn(const ProviderCredential& credential, CloudCallback<std::string> done) {
    const bool isApple = credential.provider == SignInProvider::Apple;
    const nlohmann::json body = {{"provider", isApple ? CloudRoutes::APPLE_PROVIDER : CloudRoutes::SOCIAL_PROVIDER},
                                 {"token", credential.token},
                                 {"rawNonce", credential.rawNonce},
                                 {"authorizationCode", credential.authorizationCode}};
    // The `replace` handler keeps `dump` from throwing on a credential that is not valid UTF-8.
    // The completion uses `this`, so this object must outlive the request.
    connection.Send({.method = "POST",
                     .url = CloudRoutes::SIGN_IN,
                     .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)},
                    [this, done = std::move(done)](const HttpResponse& response) { done(Receive(response)); });
}

CloudResult<std::string> HttpCloudAuth::Receive(const HttpResponse& response) {
    if (!response.IsSuccess()) return {.error = CloudConnection::FailureOf(response)};

    const auto userId = FieldOf(response.body, "userId");
    // Both fields must be there before anything is stored, so an incomplete answer leaves the
    // earlier user signed in.
    if (!userId || !FieldOf(response.body, "token")) return {.error = "the cloud named no user"};
    secrets.Set(USER_SECRET, response.body);
    return {CloudStatus::Completed, *userId};
}

std::optional<std::string> HttpCloudAuth::CurrentUserId() const {
    return FieldOf(secrets.Get(USER_SECRET), "userId");
}

std::optional<std::string> HttpCloudAuth::CurrentToken() const {
    return FieldOf(secrets.Get(USER_SECRET), "token");
}

void HttpCloudAuth::SignOut() {
    secrets.Erase(USER_SECRET);
}

}  // namespace sizzlyn
