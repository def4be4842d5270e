#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The wrapper of the ".dat" files: an MS-NRBF stream that holds a single string. See docs/file-formats.md.
namespace sizzlyn::SaveStream {

std::string Wrap(std::string_view text);
/// The string inside `bytes`, or nothing when they are not such a stream. What follows the message end is ignored.
std::optional<std::string_view> Unwrap(std::string_view bytes);

}  // namespace sizzlyn::SaveStream
