#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "services/ServiceContext.h"

namespace sizzlyn {

/// The stand-in for the back end and the cloud. It answers over real HTTP for as long as it lives.
class LocalServices {
public:
    /// Throws `std::runtime_error` when the database or the port cannot be had. The clock must outlive the services.
    explicit LocalServices(const IClock& clock, const ServicesOptions& options = {});

    const std::string& Url() const { return server->Url(); }

private:
    void AddRoutes();
    ServiceResponse Answer(ServiceRequest request);

    ServiceContext context;
    std::mutex mutex;
    /// Last, so that it stops answering before anything else is taken down.
    std::optional<HttpServer> server;
};

}  // namespace sizzlyn
