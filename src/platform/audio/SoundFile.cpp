/*
 * Looks a sound up by name, so that "tap" means audio/tap.wav among the assets, and gives nullopt
 * when no such file exists.
 */
#include "platform/audio/SoundFile.h"

#include "platform/base/Log.h"
#include "platform/storage/Assets.h"

namespace sizzlyn {

std::optional<Files::Path> FindSoundFile(std::string_view name) {
    Files::Path file = Assets::PathOf(fmt::format("audio/{}.wav", name));
    if (Files::Exists(file)) return file;

    Log::Error("There is no sound \"{}\"", name);
    return std::nullopt;
}

}  // namespace sizzlyn
