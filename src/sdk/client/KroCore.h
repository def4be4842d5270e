#pragma once

#include "engine/scene/Singleton.h"
#include "sdk/client/KroClient.h"

namespace sizzlyn {

/// The client that a scene holds. It survives scene loads, and the first one stays the only one.
class KroCore final : public KroClient, public Singleton<KroCore> {
public:
    explicit KroCore(KroSettings settings = {}) : KroClient(std::move(settings)) {}

    /// The game's way in. Where the scene has no client this logs an error and makes a stand-by one, which never logs
    /// in and gives way to the first real one.
    static KroCore& Instance();

    using KroClient::GetLoginInfo;
    LoginInfo GetLoginInfo(std::string_view appId) const override { return LoginInfo(appId, LoginInfo::OS_ANDROID); }
    const IKroRequestResolver& GetRequestResolver() const override { return requestResolver; }
    const IKroResponseResolver& GetResponseResolver() const override { return responseResolver; }

private:
    void OnCreate() override;

    KroRequestResolver requestResolver;
    JsonResonseResolver responseResolver;
    bool isDecoy = false;
};

}  // namespace sizzlyn
