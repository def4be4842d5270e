#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/net/Http.h"

namespace sizzlyn {

struct HttpOptions {
    /// A longer answer is a failure. The default leaves room for an advertisement's video.
    std::size_t longestAnswer = 64 << 20;
    /// When set, asked before each request, which fails untried on a no.
    std::function<bool()> isReachable;
};

/// Requests over libcurl, all on one worker thread that starts with the first of them.
std::unique_ptr<IHttp> MakeCurlHttp(HttpOptions options = {});

}  // namespace sizzlyn
