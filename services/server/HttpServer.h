#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/server/ServiceMessage.h"

namespace sizzlyn {

/// Listens on a port for as long as it lives and hands every request to one function, on several threads at once.
/// Stopping cuts open connections rather than waiting for them.
class HttpServer {
public:
    using Handler = std::function<ServiceResponse(ServiceRequest)>;

    static constexpr const char* LOOPBACK = "127.0.0.1";
    static constexpr int ANY_FREE_PORT = 0;

    /// Throws `std::runtime_error` when the address cannot be had.
    explicit HttpServer(Handler handler, const std::string& host = LOOPBACK, int port = ANY_FREE_PORT);
    ~HttpServer();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Url() const { return url; }

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    std::string url;
};

std::string PercentDecode(std::string_view text);

}  // namespace sizzlyn
