#include "sdk/player/KroApp.h"

#include "sdk/base/Notify.h"
#include "sdk/net/KroApi.h"

namespace sizzlyn::KroApp {
namespace {

struct UpdateQuery {
    LoginInfo app;
    std::string lang;

    void ListFields(Fields& field) {
        field("appId", app.appId);
        field("os", app.os);
        field("version", app.version);
        field("lang", lang);
        field("sdkVersion", app.sdkVersion);
    }
};

}  // namespace

void GetUpdate(std::string_view lang, std::function<void(const UpdateInfo&)> onSuccess,
               std::function<void()> nothingUpdateCallBack, ErrorCallback errorCallback) {
    const KroClient* client = KroClient::GetInstance();
    if (!client) return;

    KroApi::Request request =
        KroApi::Post(KroApi::ANALYTICS, "/api/app/getUpdate", UpdateQuery{client->GetLoginInfo(), std::string(lang)});
    request.timeout = KroApi::SHORT_TIMEOUT;
    request.forceAuthen = false;
    auto onText = [onSuccess = std::move(onSuccess),
                   nothingUpdateCallBack = std::move(nothingUpdateCallBack)](const std::string& text) {
        if (text.empty()) return Notify(nothingUpdateCallBack);
        if (const auto update = KroApi::TryRead(JsonHelper::RecordFromJson<UpdateInfo>, text))
            Notify(onSuccess, *update);
    };
    KroApi::SendForText(request, std::move(onText), std::move(errorCallback));
}

}  // namespace sizzlyn::KroApp
