#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "foundation/ui/Sounds.h"

namespace sizzlyn {

/// The one way to play effects and music and to vibrate, and the keeper of the player's three switches for them. Clips
/// are the names in `Sounds`; the empty name is silence.
class AudioController final : public Component, public Singleton<AudioController> {
public:
    static constexpr std::string_view MUSIC_KEY = "music_audio";
    static constexpr std::string_view SFX_KEY = "sfx_audio";
    static constexpr std::string_view VIBRATION_KEY = "vibrations";

    void PlaySfx(std::string_view clip) const;
    /// The clip is remembered while music is off, and starts when it is switched on.
    void PlayMusic(std::string_view clip, bool isLoop);
    void PauseMusic();
    void UnPauseMusic();
    void Vibrate() const;

    bool Music() const;
    bool SFX() const;
    bool Vibration() const;
    void SetMusic(bool isOn);
    void SetSFX(bool isOn);
    void SetVibration(bool isOn);

    /// Reads the music and effects switches from the preferences again.
    void ResetSound();

private:
    void OnCreate() override;
    void RestartMusic() const;

    std::string musicClip;
    bool isMusicLooping = true;
    bool isMusicMute = false;
    bool isSfxMute = false;
};

// Shorthands, which do nothing while there is no `AudioController`.
void PlaySfx(std::string_view clip);
void PlayMusic(std::string_view clip, bool isLoop = true);
void Vibrate();

}  // namespace sizzlyn
