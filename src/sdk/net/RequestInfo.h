#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/Http.h"

namespace sizzlyn {

/// Hears why a request failed: the status, 0 when no answer came, and the back end's or the transport's words.
using ErrorCallback = std::function<void(std::int64_t status, const std::string& message)>;
using TextCallback = std::function<void(const std::string& text)>;
/// The names and values of a form post, in order.
using FormData = std::vector<std::pair<std::string, std::string>>;

/// One request to the back end.
struct RequestInfo {
    static constexpr std::string_view JSON = "application/json";

    std::string uri;
    std::string method;
    TextCallback callback;  ///< Hears the answer of a background request, on a worker thread.
    std::string bodyRaw;
    std::string contentType{JSON};
    int timeout = 5;  ///< Seconds.

    RequestInfo(std::string apiUrl, std::string method, TextCallback callback = {})
        : uri(std::move(apiUrl)), method(std::move(method)), callback(std::move(callback)) {}

    void SetTimeout(int seconds) { timeout = seconds; }
    void SetBodyRaw(std::string bytes) { bodyRaw = std::move(bytes); }
    /// The body, when it is JSON.
    std::string GetDataString() const { return contentType == JSON ? bodyRaw : std::string(); }

    HttpRequest ToWebRequest(const std::string& token) const;
    HttpRequest ToFormPost(const FormData& formData, const std::string& token) const;
    HttpRequest ToBackgroundRequest(const std::string& token) const;
};

/// The transport's own words for an answer that is no success.
std::string FailureText(const HttpResponse& response);

}  // namespace sizzlyn
