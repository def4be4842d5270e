/*
 * Completes each request with the base address, an answer limit and, when it has a body, the JSON
 * content type, then passes it to the shared HTTP client.
 */
#include "platform/cloud/http/CloudConnection.h"

#include <utility>

#include <fmt/format.h>

namespace sizzlyn {
namespace {

/// Room for a save and for a configuration that replaces every content table.
constexpr std::size_t LONGEST_ANSWER = 8 << 20;

}  // namespace

// Routes begin with a slash, so the address must not end in one. `this->` matters: the bare name
// is the parameter, already moved from.
CloudConnection::CloudConnection(IHttp& http, std::string baseUrl) : http(http), baseUrl(std::move(baseUrl)) {
    while (this->baseUrl.ends_with('/')) this->baseUrl.pop_back();
}

void CloudConnection::Send(HttpRequest request, IHttp::Completion done) const {
    // `done` runs inside this call, so a caller must not hold a lock that `done` takes.
    if (baseUrl.empty()) {
        done({.error = "the cloud has no address"});
        return;
    }
    request.url.insert(0, baseUrl);
    request.longestAnswer = LONGEST_ANSWER;
    if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json");
    http.Send(std::move(request), std::move(done));
}

std::string CloudConnection::FailureOf(const HttpResponse& response) {
    return response.status == 0 ? response.error : fmt::format("the cloud answered {}", response.status);
}

}  // namespace sizzlyn
