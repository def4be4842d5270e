#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "sdk/client/ConfigResponse.h"
#include "sdk/client/DomainHelper.h"
#include "sdk/client/KroSettings.h"
#include "sdk/client/LoginInfo.h"
#include "sdk/client/LoginResponse.h"
#include "sdk/client/LoginState.h"
#include "sdk/net/KroSerializer.h"
#include "sdk/net/RequestInfo.h"
#include "sdk/net/RequestResolver.h"

namespace sizzlyn {

/// Chooses between two forms of the login and event addresses. The bodies are JSON either way.
enum class RequestContentType { Json = 0, MessagePack = 1 };

/// Hears a successful answer, which is nothing when its body was empty or unreadable.
template <class T>
using AnswerCallback = std::function<void(const std::optional<T>&)>;

/// The SDK's link to the back end: it logs in, carries every service's requests and uploads the analytics events. A
/// scene holds its subclass `KroCore`. Main thread only.
class KroClient : public Component {
public:
    KroSettings settings;

    Signal<> OnLoginSuccess;
    /// The back end is down for maintenance, and says why.
    Signal<const std::string&> OnMaintain;

    /// The registered client. Every service does nothing at all while there is none.
    static KroClient* GetInstance() { return IsAlive(registered) ? registered.Get() : nullptr; }
    static std::string_view GetSDKVersion() { return KRO_SDK_VERSION; }

    // Logging in

    /// For a game that logs in by hand, with `autoLogin` off.
    virtual void Init(Environment environment, std::string_view deviceId);
    virtual void Init(Environment environment);
    void Init(LoginInfo info);
    /// Spends one of this login cycle's attempts.
    void Login();

    bool IsLoggedIn() const { return !loginState->Token().empty(); }
    const std::string& UserId() const { return userId; }
    void SetUserId(std::string id) { userId = std::move(id); }
    const std::string& GetAppId() const { return settings.appId; }
    virtual LoginInfo GetLoginInfo(std::string_view appId) const = 0;
    LoginInfo GetLoginInfo() const { return GetLoginInfo(settings.appId); }

    /// Needs no login. A failed request answers as production with no data.
    virtual void GetConfig(AnswerCallback<ConfigResponse> onSuccess, std::string_view deviceId = {});
    /// The server's clock to the second. Before the first login, the time since launch.
    std::int64_t GetUTCTimeInTicks() const;

    bool IsAllowSendScore() const;
    void ResetTimeSendScore() { timeSendScore = 0; }

    // Requests

    const DomainHelper& Domains() const { return domains; }
    RequestContentType GetRequestContentType() const { return requestContentType; }
    void SetRequestContentType(RequestContentType type) { requestContentType = type; }
    virtual const IKroRequestResolver& GetRequestResolver() const = 0;
    virtual const IKroResponseResolver& GetResponseResolver() const = 0;
    ResponseResolver GetResolver() const { return ResponseResolver(GetResponseResolver()); }

    /// A routine to start on the client. With `forceAuthen` it is dropped while logged out, and the statuses 401 and
    /// 600 are handled here: in these cases neither callback runs.
    template <class T>
    Routine SendRequest(RequestInfo requestInfo, AnswerCallback<T> successCallback, ErrorCallback errorCallback,
                        bool forceAuthen) {
        return Carry({std::move(requestInfo), std::nullopt, Reading(std::move(successCallback)),
                      std::move(errorCallback), forceAuthen});
    }

    /// The same for a form, to which status 600 is an error like any other.
    template <class T>
    Routine SendMultiPartFormData(FormData formData, RequestInfo requestInfo, bool forceAuthen,
                                  AnswerCallback<T> successCallback, ErrorCallback errorCallback) {
        return Carry({std::move(requestInfo), std::move(formData), Reading(std::move(successCallback)),
                      std::move(errorCallback), forceAuthen});
    }

    /// Sends from a worker thread, which outlives the client if it must. Nothing is sent while logged out.
    std::future<void> SendRequestAsync(const RequestInfo& requestInfo) const;

    // Analytics events

    void AddLogRequestToQueue(EventItem eventItem);
    /// Sends every full batch.
    void SendQueue();
    std::future<void> SendEventBatchBackgroundThread(const std::vector<EventItem>& batch) const;
    /// For a browser, which has no threads.
    void SendEventBatchMainThread(const std::vector<EventItem>& batch);

    // The SDK's log, which is silent unless `logRuntime` is on

    virtual void Log(std::string_view message) const;
    virtual void LogError(std::string_view message) const;
    virtual void LogWarning(std::string_view message) const;
    virtual void LogException(const std::exception& exception) const;
    virtual void LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const;

protected:
    explicit KroClient(KroSettings settings) : settings(std::move(settings)) {}

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    /// A request on the main thread, and who is to hear of it.
    struct Exchange {
        RequestInfo request;
        std::optional<FormData> form;
        TextCallback onBody;
        ErrorCallback onError;
        bool forceAuthen = false;
    };

    template <class T>
    TextCallback Reading(AnswerCallback<T> callback) const {
        if (!callback) return {};
        return [resolver = GetResolver(), callback = std::move(callback)](const std::string& body) {
            callback(KroSerializer::Deserialize<T>(body, resolver));
        };
    }

    Routine Carry(Exchange exchange);
    void HandleFailure(const Exchange& exchange, const HttpResponse& response);

    void InitByHand(Environment environment, LoginInfo info);
    void RestoreAttempts();
    Routine SendLogin(ErrorCallback onError);
    void ProcessLoginInfo(const std::optional<LoginResponse>& response);
    void AcceptLogin(const LoginResponse& response);
    void RetryLoginLater();
    Routine PollForRelogin();

    std::vector<EventItem> TakeBatch();
    RequestInfo BatchRequest(const std::vector<EventItem>& batch) const;
    void FlushQueue();

    static inline Ref<KroClient> registered;

    DomainHelper domains;
    RequestContentType requestContentType = RequestContentType::Json;

    const std::shared_ptr<LoginState> loginState = std::make_shared<LoginState>();
    std::optional<LoginInfo> loginInfo;
    int retryCount = 0;
    std::string userId;
    std::int64_t utcTimeFromStartUp = 0;

    double timeSendScore = 0;
    std::deque<EventItem> requestQueue;
};

}  // namespace sizzlyn
