/*
 * Reads and writes one wrapped JSON record and remembers in holdsUnreadable whether the file on
 * disk is one it could not read. While that flag stands, Write refuses.
 */
#include "foundation/data/save/SaveFile.h"

#include "foundation/data/save/SaveStream.h"
#include "platform/base/Log.h"

namespace sizzlyn {

void SaveFile::Read(const std::function<bool(std::string_view, std::string&)>& parse) {
    holdsUnreadable = false;
    // A write that was cut short by the end of the process leaves its temporary file.
    Files::RemoveLeftovers(path);
    if (!Files::Exists(path)) return;

    const auto bytes = Files::Read(path);
    const auto json = bytes ? SaveStream::Unwrap(*bytes) : std::nullopt;
    std::string problem = bytes ? "it is not a whole save stream" : "it does not open";
    if (json && parse(*json, problem)) return;

    Log::Error("Cannot read {}: {}", path.string(), problem);
    holdsUnreadable = true;
    MoveUnreadableAside();
}

bool SaveFile::Write(std::string_view json) {
    if (MoveUnreadableAside()) return Files::Write(path, SaveStream::Wrap(json));
    Log::Error("Not saving over the unreadable {}", path.string());
    return false;
}

bool SaveFile::MoveUnreadableAside() {
    // The flag clears once the file is gone or set aside. Each Write calls this again, so a move
    // that failed during Read gets another try; with the flag already clear, no file is touched.
    holdsUnreadable = holdsUnreadable && Files::Exists(path) && !Files::SetAside(path);
    return !holdsUnreadable;
}

}  // namespace sizzlyn
