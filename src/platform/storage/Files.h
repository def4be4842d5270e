#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reading and writing. Nothing here throws.
namespace sizzlyn::Files {

using Path = std::filesystem::path;

bool Exists(const Path& path);
/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const Path& path);

/// The one way in which the game writes a file: temporary file, fsync, rename, fsync of the folder. Whenever the
/// process dies, the old bytes or the new are there, whole. Missing folders are made. A failure is logged as an error
/// and leaves the old file.
bool Write(const Path& path, std::string_view bytes);
/// The same without the log line, for a file whose loss costs the player nothing.
bool WriteQuietly(const Path& path, std::string_view bytes);

/// Removes the temporary files that writes of `path` left behind when their process died. Only while nothing else is
/// writing that file.
void RemoveLeftovers(const Path& path);

/// Moves an unreadable file out of the way, to a name that begins with its own and is not yet taken.
std::optional<Path> SetAside(const Path& path);
/// Removes a file, or a folder with all that is in it. True when it is gone, or never was there.
bool Remove(const Path& path);

enum class Depth { Folder, Tree };
/// The regular files in a folder, sorted; none when the folder is missing.
std::vector<Path> List(const Path& folder, Depth depth = Depth::Folder);

}  // namespace sizzlyn::Files
