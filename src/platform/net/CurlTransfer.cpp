/*
 * Sets up one request as a libcurl easy handle and collects its answer. The constructor sets the
 * options and joins the multi handle, whose owner then drives the transfer; Receive gathers the
 * body, and TakeResponse turns the result code into an error or a status with that body. The
 * request stays a member throughout, because libcurl reads the posted body from it in place.
 */
#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace sizzlyn {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 8;
// One millisecond, since a limit of zero would tell libcurl to wait without end.
constexpr double SHORTEST_TIMEOUT = 0.001;
constexpr double LONGEST_TIMEOUT = 3600;

/// This machine, and whatever the user has excepted.
std::string HostsWithoutProxy() {
    const char* excepted = std::getenv("no_proxy");
    if (!excepted) excepted = std::getenv("NO_PROXY");
    // The star exempts every host, but only when it stands alone, so nothing may be joined to it.
    if (excepted && std::string_view(excepted) == "*") return excepted;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", excepted ? excepted : "");
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, HttpRequest request) : multi(multi), request(std::move(request)) {
    SetRoute();
    SetMessage();
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi, handle);
}

CurlTransfer::~CurlTransfer() {
    // The handle must leave the multi before its cleanup, and the header list goes last because
    // the handle refers to it.
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
}

HttpResponse CurlTransfer::TakeResponse(CURLcode result) {
    // Receive's refusal of an overlong body comes back as this code. A 404, by contrast, is an
    // answer with a status and not an error.
    if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(answer)};
}

std::size_t CurlTransfer::Receive(char* data, std::size_t, std::size_t count, CurlTransfer* self) {
    // With a limit of 100 and 90 bytes held, a chunk of 10 still fits and one of 11 ends the
    // transfer. The item size libcurl passes is always 1, so count is the chunk's length.
    if (self->answer.size() + count > self->request.longestAnswer) return CURL_WRITEFUNC_ERROR;
    self->answer.append(data, count);
    return count;
}

void CurlTransfer::SetRoute() {
    const double timeout = std::clamp(request.timeoutSeconds, SHORTEST_TIMEOUT, LONGEST_TIMEOUT);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::lround(timeout * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // giving up never waits for a name server
    // Requests are seconds apart, and a connection left open would hold up the server's own shutdown.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
}

void CurlTransfer::SetMessage() {
    const bool hasBody = !request.body.empty() || request.method == "POST" || request.method == "PUT";
    if (hasBody) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
    // Setting the post fields has already made the method POST, and without them it is GET, so
    // other methods are named explicitly, PUT for example. HEAD has its own option, or libcurl
    // would wait for a body.
    if (request.method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (request.method != (hasBody ? "POST" : "GET")) {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    headers = curl_slist_append(headers, "Expect:");  // a large body goes without asking first
    for (const auto& [name, value] : request.headers) {
        // To libcurl "Name;" means a header sent with no value, while "Name:" would remove the
        // header.
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
}

}  // namespace sizzlyn
