#include "sdk/net/KroApi.h"

#include "sdk/base/Notify.h"

namespace sizzlyn::KroApi {

RequestInfo Request::For(const KroClient& client) const {
    RequestInfo info(DomainHelper::FormatUrl(client.Domains().*domain, path), method);
    if (body) client.GetRequestResolver().Resolve(info, *body);
    if (timeout) info.SetTimeout(*timeout);
    return info;
}

void SendForText(const Request& request, TextCallback onText, ErrorCallback onError) {
    auto onAnswer = [onText = std::move(onText)](const std::optional<std::string>& text) {
        Notify(onText, text.value_or(""));
    };
    Send<std::string>(request, std::move(onAnswer), std::move(onError));
}

void SendForYes(const Request& request, bool (*isYes)(const std::string&), std::function<void()> onYes,
                ErrorCallback onError) {
    static constexpr int STATUS_OK = 200;
    auto onText = [isYes, onYes = std::move(onYes), onError](const std::string& text) {
        isYes(text) ? Notify(onYes) : Notify(onError, STATUS_OK, "");
    };
    SendForText(request, std::move(onText), std::move(onError));
}

}  // namespace sizzlyn::KroApi
