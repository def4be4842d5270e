#pragma once

#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "sdk/client/KroClient.h"

/// How the SDK's services call the back end. Each call starts a request on the registered client and returns at once;
/// without a client it does nothing.
namespace sizzlyn::KroApi {

/// For requests that the player is waiting on, in seconds.
inline constexpr int SHORT_TIMEOUT = 1;

inline constexpr DomainHelper::Domain ANALYTICS = &DomainHelper::domainKro;
inline constexpr DomainHelper::Domain GAME = &DomainHelper::domainGame;
inline constexpr DomainHelper::Domain ADS = &DomainHelper::domainAds;

struct Request {
    DomainHelper::Domain domain;
    std::string path;
    std::string method = "GET";
    std::optional<ISerializableObject> body;
    std::optional<int> timeout;
    bool forceAuthen = true;

    RequestInfo For(const KroClient& client) const;
};

template <Record T>
Request Post(DomainHelper::Domain domain, std::string path, const T& body) {
    return {domain, std::move(path), "POST", ISerializableObject(body)};
}

/// Fills in a path or query, with each value percent-encoded.
template <class... Values>
std::string Path(std::string_view pattern, const Values&... values) {
    return fmt::format(fmt::runtime(pattern), PercentEncode(fmt::to_string(values))...);
}

template <class T>
void Send(const Request& request, AnswerCallback<T> onAnswer, ErrorCallback onError = {}) {
    KroClient* client = KroClient::GetInstance();
    if (!client) return;
    client->StartRoutine(
        client->SendRequest<T>(request.For(*client), std::move(onAnswer), std::move(onError), request.forceAuthen));
}

void SendForText(const Request& request, TextCallback onText = {}, ErrorCallback onError = {});

/// For an answer that only says yes or no. A no is an error with status 200 and no message.
void SendForYes(const Request& request, bool (*isYes)(const std::string&), std::function<void()> onYes,
                ErrorCallback onError);

/// Reads a text answer with `read`. A failure goes to the SDK's log, and gives nothing.
template <class T>
std::optional<T> TryRead(T (*read)(std::string_view), const std::string& text) {
    try {
        return read(text);
    } catch (const std::exception& failure) {
        if (const KroClient* client = KroClient::GetInstance()) client->LogException(failure);
        return std::nullopt;
    }
}

}  // namespace sizzlyn::KroApi
