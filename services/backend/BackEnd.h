#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/ServiceContext.h"

namespace sizzlyn {

/// The stand-in for the back end that the client SDK talks to. What it offers comes from assets/services/seed.json;
/// what players do goes into the database.
class BackEnd {
public:
    /// One request, and all that answering it may need.
    struct Call {
        const ServiceRequest& request;
        const nlohmann::json& seed;
        Database& db;
        DateTime now;
        std::string player;  ///< Whose token came with it. Empty on a public route.

        nlohmann::json Body() const;
    };

    using Handler = ServiceResponse (*)(const Call&);

    static void AddRoutes(ServiceContext& context);

    void AddPublic(std::string method, std::string_view path, Handler handler);
    /// A route that answers 401 to anything but a token issued here.
    void Add(std::string method, std::string_view path, Handler handler);
    void CreateTable(Database::Sql sql) { context.db.Execute(sql); }

    static ServiceResponse Answer(const nlohmann::json& value);
    /// The "1" or "0" by which many routes say whether they did what was asked.
    static ServiceResponse Done(bool done = true) { return ServiceResponse::Text(done ? "1" : "0"); }
    /// One of the seed's texts by language, in English when it has no other.
    static std::string InLanguage(const nlohmann::json& texts, const std::string& language);

private:
    explicit BackEnd(ServiceContext& context);

    ServiceContext& context;
    std::shared_ptr<const nlohmann::json> seed;
};

}  // namespace sizzlyn
