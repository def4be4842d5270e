/*
 * Reads, replaces, lists and removes files, reporting file-system failures through return values.
 * A write goes to a temporary file beside the target and is renamed over it, so a reader finds
 * either the old bytes or the new ones, not a mixture. A process that ends midway can leave its
 * temporary file behind, which `RemoveLeftovers` recognises by name.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/Log.h"

namespace sizzlyn::Files {
namespace {

namespace fs = std::filesystem;

/// An open file, or the failure to open one.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (IsOpen()) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    bool Sync() const { return fsync(number) == 0; }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> block{};
        // A count of 0 is the end of the file. An error midway drops what was already read, so a
        // caller does not take part of a file for the whole.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(number, block.data(), block.size()))) {
            if (count < 0) return std::nullopt;
            bytes.append(block.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take fewer bytes than offered, so the loop goes on with the rest.
            const ssize_t count = TEMP_FAILURE_RETRY(write(number, bytes.data(), bytes.size()));
            if (count < 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int number;
};

/// The name of each temporary file that a write of `path` makes begins with this, and six characters follow.
std::string TemporaryPrefix(const Path& path) {
    return fmt::format(".{}.", path.filename().string());
}
constexpr std::string_view TEMPORARY_SUFFIX = "XXXXXX";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code Replace(const Path& path, std::string_view bytes) {
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // A name of its own, so that two writers of one file cannot mix their bytes.
    std::string temporary = folder / (TemporaryPrefix(path) + std::string(TEMPORARY_SUFFIX));
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) return LastError();
    // The order matters: without the sync before the rename, a power cut could leave the new name
    // on a file whose bytes never reached the disk.
    if (!file.WriteAll(bytes) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
        // Kept before `unlink`, which may overwrite `errno`.
        error = LastError();
        unlink(temporary.c_str());
        return error;
    }

    // Some file systems cannot sync a folder. The new bytes are in place all the same.
    Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync();
    return {};
}

}  // namespace

bool Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Read(const Path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool Write(const Path& path, std::string_view bytes) {
    const std::error_code error = Replace(path, bytes);
    if (error) Log::Error("Cannot write {}: {}", path.string(), error.message());
    return !error;
}

bool WriteQuietly(const Path& path, std::string_view bytes) {
    return !Replace(path, bytes);
}

void RemoveLeftovers(const Path& path) {
    const std::string prefix = TemporaryPrefix(path);
    for (const Path& file : List(path.has_parent_path() ? path.parent_path() : ".")) {
        const std::string name = file.filename().string();
        // For "preferences.json" the prefix has 18 characters, so only names of 24 match. The
        // exact length spares the temporary files of "preferences.json.bak", which begin alike. A
        // write still in progress has a matching file too, so this must not run alongside one.
        if (name.size() == prefix.size() + TEMPORARY_SUFFIX.size() && name.starts_with(prefix)) Remove(file);
    }
}

std::optional<Path> SetAside(const Path& path) {
    Path aside = path.string() + ".unreadable";
    // Earlier files set aside are kept: the suffixes run ".unreadable", ".unreadable2",
    // ".unreadable3".
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable{}", path.string(), number);

    std::error_code error;
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

bool Remove(const Path& path) {
    std::error_code error;
    // Takes a folder with all its contents. A path that does not exist is no error, so the result
    // is true.
    fs::remove_all(path, error);
    return !error;
}

std::vector<Path> List(const Path& folder, Depth depth) {
    std::vector<Path> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    // A folder that cannot be opened gives an empty list, and an error midway ends the walk with
    // the files found so far.
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        if (depth == Depth::Folder) entry.disable_recursion_pending();
        if (std::error_code ignored; entry->is_regular_file(ignored)) files.push_back(entry->path());
    }
    // Directory iteration has no set order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace sizzlyn::Files
