#pragma once

#include "engine/Host.h"
#include "engine/routine/Pending.h"

namespace sizzlyn {

/// Sends a web request: `const HttpResponse answer = co_await Fetch(request);`
inline Pending<HttpResponse> Fetch(const HttpRequest& request) {
    Pending<HttpResponse> answer;
    Host().http->Send(request, answer.Receiver());
    return answer;
}

}  // namespace sizzlyn
