#pragma once

#include <cstdint>
#include <fstream>

#include <nlohmann/json_fwd.hpp>

#include "platform/storage/Files.h"
#include "platform/time/Clock.h"

namespace sizzlyn {

/// A file of JSON lines, each stamped with its time. When it is full it becomes "<name>.1", replacing the one before,
/// so the two never hold more than twice the limit. Lines go to the system at once but are never synced: losing the
/// last few to a power cut is better than a stalled frame.
class EventLog {
public:
    static constexpr std::uintmax_t DEFAULT_LIMIT = std::uintmax_t{512} * 1024;

    EventLog(Files::Path file, const IClock& clock, std::uintmax_t limitInBytes = DEFAULT_LIMIT);

    void Append(nlohmann::ordered_json record);

private:
    void Open();
    void StartOver();

    Files::Path file;
    const IClock& clock;
    std::uintmax_t limit;
    std::ofstream stream;
    std::uintmax_t size = 0;
};

}  // namespace sizzlyn
