#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

namespace sizzlyn {

/// The back end's answer to a login.
struct LoginResponse {
    std::string accessToken;
    std::int64_t utcTime = 0;  ///< The server's clock, in ticks.
    std::string userId;
    int logBatchSize = 0;        ///< Only a positive value replaces the one in `Constants`.
    int delayTimeSendScore = 0;  ///< Likewise.

    void ListFields(Fields& field) {
        field("accessToken", accessToken);
        field("utcTime", utcTime);
        field("userId", userId);
        field("logBatchSize", logBatchSize);
        field("delayTimeSendScore", delayTimeSendScore);
    }
};

}  // namespace sizzlyn
