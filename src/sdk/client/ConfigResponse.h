#pragma once

#include <string>

#include "engine/json/Fields.h"
#include "sdk/client/Environment.h"

namespace sizzlyn {

/// What the back end has configured for this app and device.
struct ConfigResponse {
    Environment environment = Environment::Production;
    std::string data;

    void ListFields(Fields& field) {
        field("environment", environment);
        field("data", data);
    }
};

}  // namespace sizzlyn
