/*
 * Reads named values from a request and builds the JSON body of an error.
 */
#include "services/server/ServiceMessage.h"

#include <nlohmann/json.hpp>

namespace sizzlyn {
namespace {

// A caller cannot tell an absent value from an empty one.
std::string Lookup(const ServiceRequest::Values& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace

std::string ServiceRequest::Header(std::string_view lowerCaseName) const {
    return Lookup(headers, lowerCaseName);
}

std::string ServiceRequest::Parameter(std::string_view name) const {
    return Lookup(parameters, name);
}

std::string ServiceRequest::BearerToken() const {
    constexpr std::string_view SCHEME = "Bearer ";
    const std::string authorization = Header("authorization");
    // The scheme is matched exactly: `Bearer abc` gives `abc`, while `bearer abc` counts as no
    // token.
    return authorization.starts_with(SCHEME) ? authorization.substr(SCHEME.size()) : std::string();
}

ServiceResponse ServiceResponse::Error(int status, std::string_view message) {
    const nlohmann::json error = {{"Message", message}};
    // By default `dump` throws on invalid UTF-8. Replacing the bad bytes lets a message that
    // quotes odd input still be sent.
    ServiceResponse response = Json(error.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    response.status = status;
    return response;
}

}  // namespace sizzlyn
