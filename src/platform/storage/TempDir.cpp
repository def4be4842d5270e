/*
 * Makes a uniquely named folder in shared memory or, failing that, in the system's temporary
 * directory, and throws when neither works.
 */
#include "platform/storage/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace sizzlyn {
namespace {

std::optional<Files::Path> MakeFolderIn(const Files::Path& parent) {
    std::string name = parent / "sizzlyn-XXXXXX";
    // `mkdtemp` writes the final name over the six X's, so `name` is the real path only after the
    // call.
    return mkdtemp(name.data()) ? std::optional<Files::Path>(name) : std::nullopt;
}

}  // namespace

TempDir::TempDir() {
    auto folder = MakeFolderIn("/dev/shm");
    if (!folder) folder = MakeFolderIn(std::filesystem::temp_directory_path());
    if (!folder) throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    path = std::move(*folder);
}

}  // namespace sizzlyn
