#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundFile.h"

namespace sizzlyn {

/// The output of a machine that has no sound device.
class SilentAudio final : public IAudioOutput {
public:
    void PlayEffect(std::string_view name) override { FindSoundFile(name); }
    void PlayMusic(std::string_view name, bool) override { FindSoundFile(name); }
    void StopMusic() override {}
    void SetMusicPaused(bool) override {}
    void SetSuspended(bool) override {}
};

}  // namespace sizzlyn
