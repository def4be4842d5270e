#include "platform/sdl/MixerAudio.h"

#include <future>
#include <map>
#include <string>

#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/audio/SilentAudio.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/Log.h"
#include "platform/sdl/Sdl.h"

namespace sizzlyn {
namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int STEREO = 2;
/// About 23 ms: a tap is heard at once, and a busy frame does not crackle.
constexpr int BUFFER_SAMPLES = 1024;
/// To the mixer this means any free channel, all channels, or "only tell me", depending on the call.
constexpr int ANY = -1;
constexpr int FOREVER = -1;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, ALSA would say so in eight lines of its own before we say it in one.
void HushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaMessage);
    }
}

/// The open sound device.
class MixerDevice {
public:
    MixerDevice()
        : isOpen(subsystem.IsRunning() && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
    }
    ~MixerDevice() {
        if (isOpen) Mix_CloseAudio();
    }

    bool IsOpen() const { return isOpen; }

private:
    Sdl::Subsystem subsystem{SDL_INIT_AUDIO};
    bool isOpen;
};

class MixerAudio final : public IAudioOutput {
public:
    bool IsOpen() const { return device.IsOpen(); }

    void PlayEffect(std::string_view name) override {
        Mix_Chunk* effect = Effect(name);
        if (!effect) return;

        if (Mix_GroupAvailable(ANY) < 0) Mix_AllocateChannels(Mix_AllocateChannels(ANY) * 2);
        const int channel = Mix_PlayChannel(ANY, effect, 0);
        if (isSuspended) Mix_Pause(channel);
    }

    void PlayMusic(std::string_view name, bool loop) override {
        Mix_Music* loaded = Load(name, Mix_LoadMUS);
        if (!loaded) return;

        music.reset(loaded);
        Mix_PlayMusic(loaded, loop ? FOREVER : 1);
        SetMusicPaused(false);
    }

    void StopMusic() override { music.reset(); }

    void SetMusicPaused(bool paused) override {
        isMusicPaused = paused;
        isMusicPaused || isSuspended ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void SetSuspended(bool suspended) override {
        isSuspended = suspended;
        isSuspended ? Mix_Pause(ANY) : Mix_Resume(ANY);
        SetMusicPaused(isMusicPaused);
    }

private:
    template <class Sound>
    static Sound* Load(std::string_view name, Sound* (*read)(const char*)) {
        const auto file = FindSoundFile(name);
        if (!file) return nullptr;

        Sound* sound = read(file->c_str());
        if (!sound) Log::Error("Cannot read the sound \"{}\": {}", name, Mix_GetError());
        return sound;
    }

    Mix_Chunk* Effect(std::string_view name) {
        auto effect = effects.find(name);
        if (effect == effects.end()) effect = effects.emplace(name, Load(name, Mix_LoadWAV)).first;
        return effect->second.get();
    }

    MixerDevice device;
    std::map<std::string, Sdl::Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    Sdl::Owned<Mix_Music, Mix_FreeMusic> music;
    bool isMusicPaused = false;
    bool isSuspended = false;
};

/// The sound device, or a silent output when there is none.
std::unique_ptr<IAudioOutput> OpenNow() {
    HushAlsa();
    auto mixer = std::make_unique<MixerAudio>();
    if (mixer->IsOpen()) return mixer;

    Log::Warning("There is no sound device, so the game is silent ({})", Mix_GetError());
    return std::make_unique<SilentAudio>();
}

/// `OpenNow` on a thread that SDL did not make, which must give back what SDL keeps for it, such as its last error.
std::unique_ptr<IAudioOutput> OpenOnAnotherThread() {
    std::unique_ptr<IAudioOutput> output = OpenNow();
    SDL_TLSCleanup();
    return output;
}

/// Opening the sound device takes a good part of a launch, the more so where there is none and every driver is tried,
/// so it is opened on another thread while the game starts. The first sound waits for it.
class OpeningAudio final : public IAudioOutput {
public:
    void PlayEffect(std::string_view name) override { Opened().PlayEffect(name); }
    void PlayMusic(std::string_view name, bool loop) override { Opened().PlayMusic(name, loop); }
    void StopMusic() override { Opened().StopMusic(); }
    void SetMusicPaused(bool paused) override { Opened().SetMusicPaused(paused); }
    void SetSuspended(bool suspended) override { Opened().SetSuspended(suspended); }

private:
    IAudioOutput& Opened() {
        if (opening.valid()) output = opening.get();
        return *output;
    }

    std::future<std::unique_ptr<IAudioOutput>> opening = std::async(std::launch::async, OpenOnAnotherThread);
    std::unique_ptr<IAudioOutput> output;
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenAudioOutput() {
    return std::make_unique<OpeningAudio>();
}

}  // namespace sizzlyn
