#include "services/LocalServices.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "services/backend/BackEnd.h"
#include "services/cloud/CloudService.h"

namespace sizzlyn {
namespace {

Files::Path DatabaseFile(const ServicesOptions& options) {
    return options.dataDir.empty() ? Files::Path() : options.dataDir / "services.db";
}

}  // namespace

LocalServices::LocalServices(const IClock& clock, const ServicesOptions& options)
    : context{.options = options, .clock = clock, .db = Database(DatabaseFile(options))} {
    AddRoutes();
    server.emplace([this](ServiceRequest request) { return Answer(std::move(request)); }, options.host, options.port);
}

void LocalServices::AddRoutes() {
    Database::Transaction tables(context.db);
    AddCloudRoutes(context);
    BackEnd::AddRoutes(context);
    tables.Commit();
}

ServiceResponse LocalServices::Answer(ServiceRequest request) {
    const std::scoped_lock lock(mutex);
    try {
        Database::Transaction transaction(context.db);
        ServiceResponse response = context.router.Dispatch(std::move(request));
        transaction.Commit();
        return response;
    } catch (const ServiceError& refusal) {
        return ServiceResponse::Error(refusal.status, refusal.what());
    } catch (const nlohmann::json::exception&) {
        return ServiceResponse::Error(HttpStatus::BAD_REQUEST, "The request cannot be read");
    } catch (const std::exception& failure) {
        Log::Error("The local services failed to answer: {}", failure.what());
        return ServiceResponse::Error(HttpStatus::SERVER_ERROR, "The request failed");
    }
}

}  // namespace sizzlyn
