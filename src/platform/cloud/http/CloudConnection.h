#pragma once

#include <string>

#include "platform/net/Http.h"

namespace sizzlyn {

/// The way to the cloud's server. Without an address, every request fails at once.
class CloudConnection {
public:
    CloudConnection(IHttp& http, std::string baseUrl);

    /// The request's `url` is a route below the base address.
    void Send(HttpRequest request, IHttp::Completion done) const;

    /// Why a response is no success, in words for the log.
    static std::string FailureOf(const HttpResponse& response);

private:
    IHttp& http;
    std::string baseUrl;
};

}  // namespace sizzlyn
