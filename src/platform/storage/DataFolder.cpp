/*
 * Picks the folder for the player's files from the environment, and proves that it can be written
 * to by creating a file there.
 */
#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/base/StartupError.h"

namespace sizzlyn::DataFolder {
namespace {

std::optional<Files::Path> FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative or empty value counts as unset.
    return value && Files::Path(value).is_absolute() ? std::optional<Files::Path>(value) : std::nullopt;
}

/// Permissions do not tell: some file systems refuse even the superuser.
std::error_code TryWriting(const Files::Path& folder) {
    std::string probe = folder / ".probe.XXXXXX";
    // `mkstemp` writes the name it chose over the six X's, so `unlink` below removes the file that
    // was really made.
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) return {errno, std::generic_category()};
    close(descriptor);
    unlink(probe.c_str());
    return {};
}

}  // namespace

Files::Path Default() {
    // XDG_DATA_HOME=/data gives /data/sizzlyn; with only HOME=/home/player it is
    // /home/player/.local/share/sizzlyn.
    if (const auto dataHome = FolderNamedBy("XDG_DATA_HOME")) return *dataHome / "sizzlyn";
    if (const auto home = FolderNamedBy("HOME")) return *home / ".local/share/sizzlyn";
    throw StartupError("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

void Prepare(const Files::Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) error = TryWriting(folder);
    if (error) {
        throw StartupError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    }
}

}  // namespace sizzlyn::DataFolder
