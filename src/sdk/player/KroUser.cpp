#include "sdk/player/KroUser.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "sdk/base/Notify.h"
#include "sdk/base/Text.h"
#include "sdk/net/KroApi.h"

namespace sizzlyn::KroUser {
namespace {

using Json = nlohmann::ordered_json;

struct ParkedProperties {
    std::optional<Json> queueParams;
    RoutineHandle waitingSend;
};

ParkedProperties& Parked() {
    return Engine::Get().Service<ParkedProperties>();
}

const char* NameOf(PropertyPreset preset) {
    constexpr std::array NAMES{"name",     "avatar",   "facebookId", "email",      "firebaseId", "lang",
                               "userType", "fcmToken", "scene",      "deviceName", "data"};
    return NAMES.at(static_cast<std::size_t>(preset));
}

std::string Written(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A name and an avatar go into ranking rows, whose fields a vertical bar separates.
bool Accepts(const std::string& name, const Json& value) {
    if (name.empty()) {
        Log::Error("Property name is null or empty!!");
        return false;
    }
    if (name != NameOf(PropertyPreset::name) && name != NameOf(PropertyPreset::avatar)) return true;
    const std::string text = value.is_string() ? value.get<std::string>() : Written(value);
    if (text.find('|') == std::string::npos) return true;
    Log::Error("Invalid character in {}", text);
    return false;
}

Json Accepted(const Json& properties) {
    Json accepted = Json::object();
    for (const auto& [name, value] : properties.items()) {
        if (Accepts(name, value)) accepted[name] = value;
    }
    return accepted;
}

bool CanSend(const KroClient& client) {
    return client.IsLoggedIn() && Host().device->IsOnline();
}

Routine Send(KroClient& client, const Json& properties) {
    RequestInfo request = KroApi::Request{KroApi::ANALYTICS, "/api/user/set", "POST"}.For(client);
    request.SetBodyRaw(Written(properties));
    return client.SendRequest<std::string>(std::move(request), {}, {}, true);
}

/// Loops, because more may be parked while a send is under way.
Routine SendParked(Ref<KroClient> client) {
    while (Parked().queueParams) {
        while (!CanSend(*client)) co_await NextFrame();
        Routine send = Send(*client, *std::exchange(Parked().queueParams, std::nullopt));
        co_await send;
    }
}

}  // namespace

void SetUserProperties(const Json& properties) {
    KroClient* client = KroClient::GetInstance();
    if (!client) return;
    if (CanSend(*client)) {
        client->StartRoutine(Send(*client, Accepted(properties)));
        return;
    }
    Parked().queueParams = Accepted(properties);
    if (!Parked().waitingSend.IsRunning()) Parked().waitingSend = client->StartRoutine(SendParked(client));
}

void SetUserProperties(const std::vector<Property>& properties) {
    Json byName = Json::object();
    for (const Property& property : properties) byName[NameOf(property.name)] = property.value;
    SetUserProperties(byName);
}

void GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess, TextCallback onFail) {
    std::vector<const char*> names;
    names.reserve(fields.size());
    for (const PropertyPreset field : fields) names.push_back(NameOf(field));
    KroApi::SendForText({KroApi::ANALYTICS, KroApi::Path("/api/user/properties?fields={}", fmt::join(names, ","))},
                        std::move(onSuccess), [onFail = std::move(onFail)](std::int64_t, const std::string& message) {
                            Notify(onFail, message);
                        });
}

void GetInviteCount(std::function<void(int)> onComplete) {
    KroApi::SendForText({KroApi::GAME, "/api/user/inviteCount"},
                        [onComplete = std::move(onComplete)](const std::string& text) {
                            if (const auto count = SdkText::ParseInteger<int>(text)) Notify(onComplete, *count);
                        });
}

}  // namespace sizzlyn::KroUser
