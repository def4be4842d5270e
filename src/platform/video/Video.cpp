/*
 * Brings in the video module with `dlopen` on the first `Open` and passes each file to the one
 * function it exports. The decoder object has no state; the function's address is a static shared
 * by all decoders. Whatever goes wrong, the caller gets null and the log a warning.
 */
#include "platform/video/Video.h"

#include <dlfcn.h>

#include "platform/base/Log.h"
#include "platform/video/VideoModule.h"

namespace sizzlyn {
namespace {

using OpenVideo = decltype(&SizzlynOpenVideo);

constexpr const char* MODULE_FILE = "libsizzlyn_video.so";

/// The module stays for the life of the process: FFmpeg's libraries do not unload cleanly.
OpenVideo LoadModule() {
    std::error_code ignored;
    const Files::Path programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const Files::Path& file :
         {programFolder / MODULE_FILE, programFolder.parent_path() / SIZZLYN_MODULES / MODULE_FILE}) {
        // If the program's link could not be read, the path is a bare file name, which `dlopen`
        // would look for in the system's library folders.
        if (!file.is_absolute() || !Files::Exists(file)) continue;
        if (void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
            return reinterpret_cast<OpenVideo>(dlsym(module, "SizzlynOpenVideo"));
        }
        Log::Warning("Cannot load the video module: {}", dlerror());
    }
    return nullptr;
}

class FfmpegDecoder final : public IVideoDecoder {
public:
    std::unique_ptr<IVideo> Open(const Files::Path& file) override {
        // Runs once per process, so a failed load is not tried again.
        static const OpenVideo openVideo = LoadModule();
        std::unique_ptr<IVideo> video;
        std::error_code ignored;
        if (openVideo && std::filesystem::is_regular_file(file, ignored)) openVideo(file.c_str(), video);
        if (!video) Log::Warning("Cannot play {}{}", file.string(), openVideo ? "" : ": the video module is missing");
        return video;
    }
};

}  // namespace

std::unique_ptr<IVideoDecoder> MakeFfmpegDecoder() {
    return std::make_unique<FfmpegDecoder>();
}

}  // namespace sizzlyn
