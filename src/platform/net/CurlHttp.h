#pragma once

#include <functional>
#include <memory>

#include "platform/net/Http.h"

namespace sizzlyn {

struct HttpOptions {
    /// When set, asked before each request, which fails untried on a no.
    std::function<bool()> isReachable;
};

/// Requests over libcurl, all on one worker thread that starts with the first of them.
std::unique_ptr<IHttp> MakeCurlHttp(HttpOptions options = {});

}  // namespace sizzlyn
