#include "platform/storage/Assets.h"

namespace sizzlyn::Assets {
namespace {

/// SIZZLYN_ASSETS is below the folder that holds the program's own folder, in the build tree as in an installation.
const Files::Path& Root() {
    static const Files::Path root =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / SIZZLYN_ASSETS;
    return root;
}

}  // namespace

Files::Path PathOf(std::string_view name) {
    return Root() / name;
}

std::optional<std::string> Read(std::string_view name) {
    return Files::Read(PathOf(name));
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& file : Files::List(PathOf(folder), Files::Depth::Tree)) {
        names.push_back(file.lexically_relative(Root()));
    }
    return names;
}

}  // namespace sizzlyn::Assets
