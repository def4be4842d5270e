#pragma once

#include <functional>

#include "platform/time/DateTime.h"
#include "sdk/net/RequestInfo.h"

namespace sizzlyn::KroTime {

/// The server's clock, as learnt at login. Answers at once, and fails while logged out.
void GetUTCTime(const std::function<void(DateTime)>& onSuccess, const TextCallback& onFail = {});

}  // namespace sizzlyn::KroTime
