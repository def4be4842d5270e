// The client's life and its login. Its requests and its event queue each have a file of their own.

#include "sdk/client/KroClient.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Host.h"
#include "sdk/analytics/DurationTrackers.h"
#include "sdk/analytics/KroAnalytics.h"
#include "sdk/base/Notify.h"
#include "sdk/base/Text.h"
#include "sdk/client/Constants.h"
#include "sdk/net/KroApi.h"

namespace sizzlyn {
namespace {

constexpr float LOGIN_RETRY_SECONDS = 1;
constexpr double RELOGIN_POLL_SECONDS = 0.1;

// Cut to whole seconds before scaling: 12.9 s counts as 12. Times built on this advance a second
// at a time.
std::int64_t TicksSinceLaunch() {
    return static_cast<std::int64_t>(Host().clock->SecondsSinceLaunch()) * DateTime::TICKS_PER_SECOND;
}

/// No answer, however wild, may overflow the sums made with it.
std::int64_t WithinCalendar(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::FromCalendar(9999, 12, 31).ticks);
}

}  // namespace

void KroClient::OnCreate() {
    registered = this;
    domains = DomainHelper(settings.hosts);
    domains.SetDomain(settings.environment);
}

void KroClient::OnStart() {
    if (settings.autoLogin) Init(GetLoginInfo());
    KroTaskQuestDuration::GetInstance().OnLoadGame();
    KroLevelDuration::GetInstance().OnLoadGame();
    KroTimePlay::GetInstance().OnLoadGame();
}

void KroClient::OnFixedUpdate() {
    timeSendScore += Time::FIXED_STEP;
}

void KroClient::OnAppPause(bool paused) {
    // Pausing stops and saves the stopwatches, and resuming sets them running again. The queue is
    // flushed just on the way into the pause.
    for (KroDuration* tracker : AllDurationTrackers()) tracker->OnPause(paused);
    if (paused) FlushQueue();
}

void KroClient::OnAppQuit() {
    for (KroDuration* tracker : AllDurationTrackers()) tracker->OnQuit();
}

void KroClient::Init(Environment environment, std::string_view deviceId) {
    LoginInfo info = GetLoginInfo();
    info.deviceId = deviceId;
    InitByHand(environment, std::move(info));
}

void KroClient::Init(Environment environment) {
    InitByHand(environment, GetLoginInfo());
}

void KroClient::InitByHand(Environment environment, LoginInfo info) {
    // With `autoLogin`, `OnStart` has the login and its polling in hand, and a second `Init` would
    // start both again.
    if (settings.autoLogin) return Log::Error("autoLogin=true so can't call Init method");
    settings.environment = environment;
    Init(std::move(info));
}

// The order matters: the domains must be set before the login request is built, and the attempts
// restored before `Login`, which refuses to send at 0.
void KroClient::Init(LoginInfo info) {
    Log::Info("Kro Environment: {}", settings.environment == Environment::Production ? "Production" : "Development");
    loginInfo = std::move(info);
    domains.SetDomain(settings.environment);
    loginState->LogOut();
    RestoreAttempts();
    Login();
    StartRoutine(PollForRelogin());
}

void KroClient::RestoreAttempts() {
    // A setting of 0 or less means practically endless attempts.
    retryCount = settings.loginRetry > 0 ? settings.loginRetry : std::numeric_limits<int>::max();
}

// Spends one attempt for each request. With `loginRetry` at 3, three requests go out without a
// success and a fourth call returns quietly.
void KroClient::Login() {
    if (!loginInfo) return;
    // The trimmed view points into `appId` itself, so it is copied into a new string before the
    // assignment.
    loginInfo->appId = std::string(SdkText::Trim(loginInfo->appId));
    if (!loginInfo->IsValid() || retryCount <= 0) return;
    --retryCount;
    StartRoutine(
        SendLogin(Guard([this](std::int64_t, const std::string& error) { LogError("Fail to login: " + error); })));
}

// Dereferences `loginInfo`, which both callers check first. The content type decides the path of
// the request.
Routine KroClient::SendLogin(ErrorCallback onError) {
    const bool isJson = requestContentType == RequestContentType::Json;
    RequestInfo request(DomainHelper::FormatUrl(domains.domainSSO, isJson ? "/api/auth/login" : "/api/auth/sdk/login"),
                        "POST");
    GetRequestResolver().Resolve(request, *loginInfo);
    return SendRequest<LoginResponse>(std::move(request),
                                      Guard([this](const auto& response) { ProcessLoginInfo(response); }),
                                      std::move(onError), false);
}

// A missing record, an empty token and an exception while accepting the answer all lead to another
// attempt a second later. The empty token is the one case that logs nothing here.
void KroClient::ProcessLoginInfo(const std::optional<LoginResponse>& response) {
    try {
        if (!response) throw std::runtime_error("The login was not answered with a record");
        if (response->accessToken.empty()) return RetryLoginLater();
        AcceptLogin(*response);
    } catch (const std::exception& failure) {
        RetryLoginLater();
        LogException(failure);
    }
}

void KroClient::AcceptLogin(const LoginResponse& response) {
    // A success gives back the full number of attempts for later logins.
    RestoreAttempts();
    std::string token = response.accessToken;
    std::erase(token, ' ');
    loginState->LogIn(std::move(token));
    // Stores the server's time at launch, to which `GetUTCTimeInTicks` adds the time since. In
    // seconds: an answer of 1000 received 20 s after launch stores 980, and at 50 s the clock
    // reads 1030.
    utcTimeFromStartUp = WithinCalendar(response.utcTime) - TicksSinceLaunch();
    userId = response.userId;
    // For both numbers, 0 or less keeps the value already in force.
    if (response.logBatchSize > 0) Constants::SetLogBatchSize(response.logBatchSize);
    if (response.delayTimeSendScore > 0) Constants::SetDelayTimeSendScore(response.delayTimeSendScore);

    OnLoginSuccess.Emit();
    // Reports the play time up to this login before `Restart` sets it back to 0. In the other
    // order there would be nothing to send.
    KroAnalytics::TimePlayLog();
    KroTimePlay::Restart();
    Log("Logged in as " + userId);
}

void KroClient::RetryLoginLater() {
    After(LOGIN_RETRY_SECONDS, [this] { Login(); });
}

// Runs until the login information is gone or no longer valid. It calls `SendLogin` directly, so
// these logins spend no attempts, and it waits for each to finish before asking again whether
// another is due.
Routine KroClient::PollForRelogin() {
    const ErrorCallback onError = Guard([this](std::int64_t, const std::string&) { LogError("Fail to login"); });
    while (loginInfo && loginInfo->IsValid()) {
        if (loginState->ShouldRelogin()) {
            Routine login = SendLogin(onError);
            co_await login;
        }
        co_await RealSeconds(RELOGIN_POLL_SECONDS);
    }
}

// The callback also runs on failure, with the defaults: production and empty data. The caller
// therefore gets a configuration either way, but is not told which way it came.
void KroClient::GetConfig(AnswerCallback<ConfigResponse> onSuccess, std::string_view deviceId) {
    LoginInfo info = GetLoginInfo();
    if (!deviceId.empty()) info.deviceId = deviceId;
    const std::string path =
        KroApi::Path("/api/config?appId={}&deviceId={}&platform={}", info.appId, info.deviceId, info.os);
    RequestInfo request(DomainHelper::FormatUrl(domains.domainKroConfig, path), "GET");
    request.SetTimeout(KroApi::SHORT_TIMEOUT);
    // Copies the callback, and must do so before the original is moved away in the next statement.
    const auto useDefaults = [onSuccess](std::int64_t, const std::string&) { Notify(onSuccess, ConfigResponse()); };
    StartRoutine(SendRequest<ConfigResponse>(std::move(request), std::move(onSuccess), useDefaults, false));
}

std::int64_t KroClient::GetUTCTimeInTicks() const {
    return utcTimeFromStartUp + TicksSinceLaunch();
}

bool KroClient::IsAllowSendScore() const {
    // Half a step forgives rounding: a thousand steps of 0.02 s are 20 s.
    return timeSendScore + Time::FIXED_STEP / 2 >= Constants::DelayTimeSendScore();
}

// This and its siblings write only with `logRuntime` on, unlike the direct `Log::Info` and
// `Log::Error` calls above. Before `::` just types and namespaces are looked up, so `Log::Write`
// reaches the logger despite this method's name.
void KroClient::Log(std::string_view message) const {
    if (settings.logRuntime) Log::Write(Log::Level::Info, message);
}

void KroClient::LogError(std::string_view message) const {
    if (settings.logRuntime) Log::Write(Log::Level::Error, message);
}

void KroClient::LogWarning(std::string_view message) const {
    if (settings.logRuntime) Log::Write(Log::Level::Warning, message);
}

void KroClient::LogException(const std::exception& exception) const {
    LogError(exception.what());
}

}  // namespace sizzlyn
