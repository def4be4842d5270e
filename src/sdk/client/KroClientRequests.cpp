// The two ways in which the client carries a request: as a routine, and in the background.

#include "engine/Host.h"
#include "engine/routine/Fetch.h"
#include "sdk/base/Notify.h"
#include "sdk/client/KroClient.h"

namespace sizzlyn {
namespace {

constexpr int STATUS_UNAUTHORIZED = 401;
constexpr int STATUS_MAINTENANCE = 600;

/// The body of the back end's refusals.
struct ErrorMessage {
    std::string Message;

    void ListFields(Fields& field) { field("Message", Message); }
};

std::string Describe(const RequestInfo& request, int status) {
    return fmt::format("{}: {} send {} bytes \n{}", request.uri, status, request.bodyRaw.size(),
                       request.GetDataString());
}

/// All that the answer to a background request may touch. The client is not among it: it may be gone by then.
struct BackgroundAnswer {
    RequestInfo request;
    std::shared_ptr<LoginState> loginState;
    const IClock& clock;
    bool logRuntime;
    std::shared_ptr<std::promise<void>> handled;

    void operator()(const HttpResponse& response) const {
        if (logRuntime && response.status != 0) Log::Write(Log::Level::Info, Describe(request, response.status));
        if (response.IsSuccess()) {
            Notify(request.callback, response.body);
        } else if (response.status == STATUS_UNAUTHORIZED) {
            loginState->RequestRelogin(clock.SecondsSinceLaunch());
        } else if (logRuntime) {
            Log::Write(Log::Level::Error, FailureText(response));
        }
        handled->set_value();
    }
};

}  // namespace

Routine KroClient::Carry(Exchange exchange) {
    if (exchange.forceAuthen && !IsLoggedIn()) co_return;

    const std::string token = loginState->Token();
    const HttpRequest request =
        exchange.form ? exchange.request.ToFormPost(*exchange.form, token) : exchange.request.ToWebRequest(token);
    const HttpResponse response = co_await Fetch(request);

    LogRequestInfo(exchange.request, response.status);
    if (response.IsSuccess()) {
        Notify(exchange.onBody, response.body);
    } else {
        HandleFailure(exchange, response);
    }
}

void KroClient::HandleFailure(const Exchange& exchange, const HttpResponse& response) {
    const auto refusal = KroSerializer::Deserialize<ErrorMessage>(response.body, GetResolver());
    if (response.status == STATUS_UNAUTHORIZED) {
        loginState->LogOut();
        Login();
    } else if (response.status == STATUS_MAINTENANCE && !exchange.form) {
        loginState->LogOut();
        OnMaintain.Emit(refusal ? refusal->Message : "");
    } else {
        const std::string message = refusal ? refusal->Message : FailureText(response);
        Notify(exchange.onError, response.status, message);
        LogError(message);
    }
}

std::future<void> KroClient::SendRequestAsync(const RequestInfo& requestInfo) const {
    const auto handled = std::make_shared<std::promise<void>>();
    std::future<void> done = handled->get_future();
    if (const std::string token = loginState->Token(); token.empty()) {
        handled->set_value();
    } else {
        Host().http->Send(requestInfo.ToBackgroundRequest(token),
                          BackgroundAnswer{requestInfo, loginState, *Host().clock, settings.logRuntime, handled});
    }
    return done;
}

void KroClient::LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const {
    Log(Describe(requestInfo, responseCode));
}

}  // namespace sizzlyn
