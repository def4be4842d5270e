#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/server/ServiceMessage.h"

namespace sizzlyn {

/// Finds the function that answers a method and a path. A segment written `{name}` matches any one segment, which the
/// function reads as a parameter.
class Router {
public:
    using Handler = std::function<ServiceResponse(const ServiceRequest&)>;

    /// As in `Add("GET", "/api/mail/read/{id}", ...)`.
    void Add(std::string method, std::string_view path, Handler handler);
    /// Throws `ServiceError` when no route matches.
    ServiceResponse Dispatch(ServiceRequest request) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };

    std::vector<Route> routes;
};

}  // namespace sizzlyn
