#pragma once

#include <string>

#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "services/server/HttpServer.h"
#include "services/server/Router.h"
#include "services/storage/Database.h"

namespace sizzlyn {

struct ServicesOptions {
    Files::Path dataDir;  ///< Where the database is kept. Empty keeps it in memory.
    std::string host = HttpServer::LOOPBACK;
    int port = HttpServer::ANY_FREE_PORT;
    /// A JSON object of key to text, for the cloud to serve. Without it the remote configuration is empty.
    Files::Path remoteConfigFile;
};

/// What a group of routes works with. A group is one function, called by `LocalServices`, that creates its tables and
/// adds its routes; they may keep a reference to the context. Requests are answered one at a time, each in a
/// transaction of its own. A route refuses by throwing `ServiceError`, and JSON that it cannot read is a bad request.
struct ServiceContext {
    const ServicesOptions options;
    const IClock& clock;
    Database db;
    Router router;
};

}  // namespace sizzlyn
