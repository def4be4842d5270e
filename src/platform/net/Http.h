#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sizzlyn {

struct HttpRequest {
    std::string method = "GET";
    std::string url;  ///< http or https only, redirects included.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 10;
    /// A longer answer is a failure. The default leaves room for an advertisement's video.
    std::size_t longestAnswer = 64 << 20;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Why no answer came.

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Web requests that never block a frame. Destroying the client abandons what is in flight, at once and without
/// calling back. A routine uses `Fetch` rather than this.
class IHttp {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttp() = default;

    /// Callable from any thread. `done` runs once, on a worker thread.
    virtual void Send(HttpRequest request, Completion done) = 0;
    /// Blocks until nothing is in flight and every completion has returned, or the time is up. True when idle.
    virtual bool WaitUntilIdle(double seconds) = 0;
};

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace sizzlyn
