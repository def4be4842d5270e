/*
 * Plays sound through the host according to three stored switches. Music and effects are checked
 * against mute flags kept in memory, which the setters update along with the preferences and
 * `ResetSound` reads back from them; vibration is looked up at each use. Music changes go through
 * `RestartMusic`, which works from the remembered clip.
 */
#include "foundation/ui/AudioController.h"

#include "engine/Host.h"

namespace sizzlyn {
namespace {

bool IsSwitchedOn(std::string_view key) {
    // A switch that was never stored counts as on, and a stored value other than 1 as off.
    return Prefs().GetInt(key, 1) == 1;
}

void StoreSwitch(std::string_view key, bool isOn) {
    Prefs().SetInt(key, isOn ? 1 : 0);
}

}  // namespace

void AudioController::OnCreate() {
    // Unlike the other managers, a second copy stays where it is, unregistered.
    if (IsAlive(instance)) return;
    ClaimInstance(Lifetime::App);
    ResetSound();
}

void AudioController::PlaySfx(std::string_view clip) const {
    if (!isSfxMute && !clip.empty()) Host().audio->PlayEffect(clip);
}

void AudioController::PlayMusic(std::string_view clip, bool isLoop) {
    musicClip = clip;
    isMusicLooping = isLoop;
    RestartMusic();
}

void AudioController::RestartMusic() const {
    if (isMusicMute || musicClip.empty()) {
        // An empty clip also ends up here, so playing the empty name stops the current music.
        Host().audio->StopMusic();
    } else {
        Host().audio->PlayMusic(musicClip, isMusicLooping);
    }
}

void AudioController::PauseMusic() {
    Host().audio->SetMusicPaused(true);
}

void AudioController::UnPauseMusic() {
    Host().audio->SetMusicPaused(false);
}

void AudioController::Vibrate() const {
    if (Vibration()) Host().device->Vibrate();
}

bool AudioController::Music() const {
    return IsSwitchedOn(MUSIC_KEY);
}

bool AudioController::SFX() const {
    return IsSwitchedOn(SFX_KEY);
}

bool AudioController::Vibration() const {
    return IsSwitchedOn(VIBRATION_KEY);
}

void AudioController::SetMusic(bool isOn) {
    StoreSwitch(MUSIC_KEY, isOn);
    // The flag has to change before `RestartMusic`, which reads it to choose between stopping and
    // playing.
    isMusicMute = !isOn;
    RestartMusic();
}

void AudioController::SetSFX(bool isOn) {
    StoreSwitch(SFX_KEY, isOn);
    // Applies from the next effect on; one already playing is not stopped here.
    isSfxMute = !isOn;
}

void AudioController::SetVibration(bool isOn) {
    StoreSwitch(VIBRATION_KEY, isOn);
}

// Updates the flags alone. Music that is playing carries on until something calls `RestartMusic`.
void AudioController::ResetSound() {
    isMusicMute = !Music();
    isSfxMute = !SFX();
}

void PlaySfx(std::string_view clip) {
    if (const AudioController* audio = AudioController::instance) audio->PlaySfx(clip);
}

void PlayMusic(std::string_view clip, bool isLoop) {
    if (AudioController* audio = AudioController::instance) audio->PlayMusic(clip, isLoop);
}

void Vibrate() {
    if (const AudioController* audio = AudioController::instance) audio->Vibrate();
}

}  // namespace sizzlyn
