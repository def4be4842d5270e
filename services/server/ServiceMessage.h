#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sizzlyn {

namespace HttpStatus {
constexpr int OK = 200;
constexpr int NO_CONTENT = 204;
constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int SERVER_ERROR = 500;
}  // namespace HttpStatus

/// A request as the services see it.
struct ServiceRequest {
    using Values = std::map<std::string, std::string, std::less<>>;

    std::string method;
    std::string target;  ///< Path and query, as sent.
    Values headers;      ///< By lower-case name.
    Values parameters;   ///< The query's values and the route's `{placeholders}`, decoded.
    std::string body;

    /// Each is empty when the request has no such value.
    std::string Header(std::string_view lowerCaseName) const;
    std::string Parameter(std::string_view name) const;
    std::string BearerToken() const;
};

struct ServiceResponse {
    int status = HttpStatus::OK;
    std::string body;
    std::string contentType = "text/plain";
    ServiceRequest::Values headers;

    static ServiceResponse Text(std::string text) { return {.body = std::move(text)}; }
    static ServiceResponse Json(std::string json) {
        return {.body = std::move(json), .contentType = "application/json"};
    }
    /// The body is `{"Message": ...}`.
    static ServiceResponse Error(int status, std::string_view message);
};

/// Thrown by a route to refuse its request. What the route wrote to the database is undone.
struct ServiceError : std::runtime_error {
    ServiceError(int status, const std::string& message) : std::runtime_error(message), status(status) {}

    int status;
};

}  // namespace sizzlyn
