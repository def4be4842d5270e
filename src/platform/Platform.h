#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"
#include "platform/base/Random.h"
#include "platform/device/Device.h"
#include "platform/device/NativePreferences.h"
#include "platform/graphics/Renderer.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"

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
    std::unique_ptr<IRenderer> renderer;
    std::unique_ptr<IAudioOutput> audio;
    /// Last, so that it stops calling back before anything else is taken down.
    std::unique_ptr<IHttp> http;
};

}  // namespace sizzlyn
