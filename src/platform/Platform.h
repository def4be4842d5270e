#pragma once

#include <memory>

#include "platform/ads/AdMediation.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/audio/AudioOutput.h"
#include "platform/base/Random.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/device/Device.h"
#include "platform/device/NativePreferences.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Renderer.h"
#include "platform/net/Http.h"
#include "platform/notifications/Notifications.h"
#include "platform/secrets/Secrets.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/signin/ProfilePrompt.h"
#include "platform/signin/SocialLogin.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"
#include "platform/video/Video.h"

namespace sizzlyn {

/// Everything that belongs to a device or an outside service. The game reaches it through `Host()`; a port fills it
/// with forms of its own.
struct Platform {
    Files::Path dataDir;
    Random random{0};
    /// Whether anyone sees the frames. Without a window no art is prepared ahead of being drawn.
    bool hasWindow = false;

    std::unique_ptr<IClock> clock;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<IDevice> device;
    std::unique_ptr<INativePreferences> nativePreferences;
    std::unique_ptr<INotifications> notifications;
    std::unique_ptr<IRenderer> renderer;
    std::unique_ptr<IFonts> fonts;
    std::unique_ptr<IVideoDecoder> video;
    std::unique_ptr<IAudioOutput> audio;

    /// Shared, so that a simulated keyring can outlast a launch as a real one does.
    std::shared_ptr<ISecrets> secrets;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IAdMediation> adMediation;
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<ICloudAuth> cloudAuth;
    std::unique_ptr<ICloudDatabase> cloudDatabase;
    /// Only where the sign-ins are stand-ins.
    std::unique_ptr<ProfilePrompt> profilePrompt;
    std::unique_ptr<ISocialLogin> socialLogin;
    /// Only where the system has Sign in with Apple.
    std::unique_ptr<IAppleSignIn> appleSignIn;

    /// Last, so that it stops calling back before anything else is taken down.
    std::unique_ptr<IHttp> http;
};

}  // namespace sizzlyn
