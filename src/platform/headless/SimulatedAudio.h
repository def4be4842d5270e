/*
 * Records requests for sound as plain fields that can be read at any time. Effects pile up in a
 * list, while music is a single current name with its flags.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundFile.h"

namespace sizzlyn {

/// A silent output that keeps what would have been heard.
class SimulatedAudio final : public IAudioOutput {
public:
    std::vector<std::string> effects;  ///< Oldest first.
    std::string music;                 ///< Empty when stopped.
    bool isMusicLooping = false;
    bool isMusicPaused = false;
    bool isSuspended = false;

    void PlayEffect(std::string_view name) override {
        if (FindSoundFile(name)) effects.emplace_back(name);
    }

    void PlayMusic(std::string_view name, bool loop) override {
        // An unknown name leaves the current music and its flags as they were.
        if (!FindSoundFile(name)) return;
        music = name;
        isMusicLooping = loop;
        isMusicPaused = false;
    }

    // Leaves the looping and paused flags alone; the next `PlayMusic` that finds its file sets
    // both.
    void StopMusic() override { music.clear(); }
    void SetMusicPaused(bool paused) override { isMusicPaused = paused; }
    void SetSuspended(bool suspended) override { isSuspended = suspended; }
};

}  // namespace sizzlyn
