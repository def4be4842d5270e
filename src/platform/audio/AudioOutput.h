#pragma once

#include <string_view>

namespace sizzlyn {

/// The loudspeaker: any number of overlapping effects and one piece of music. Sounds are named as in assets/audio,
/// without the extension. A name that is no sound is logged as an error, also where nothing can be heard.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    virtual void PlayEffect(std::string_view name) = 0;
    virtual void PlayMusic(std::string_view name, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    /// Holds everything while the app is in the background, without touching the music's own pause.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace sizzlyn
