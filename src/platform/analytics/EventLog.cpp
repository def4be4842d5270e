/*
 * Appends records as JSON lines, opening the file at the first one and counting its bytes to know
 * when to start over.
 */
#include "platform/analytics/EventLog.h"

#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace sizzlyn {

EventLog::EventLog(Files::Path file, const IClock& clock, std::uintmax_t limitInBytes)
    : file(std::move(file)), clock(clock), limit(limitInBytes) {}

void EventLog::Append(nlohmann::ordered_json record) {
    record["time"] = clock.UtcNow().ToIso();
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';

    if (!stream.is_open()) Open();
    if (size + line.size() > limit) StartOver();
    // Still too large if the line alone exceeds the limit or the old file could not be renamed;
    // the line is then dropped.
    if (size + line.size() > limit) return;
    // A stream that failed once would otherwise refuse each later line.
    stream.clear();
    if (stream << line << std::flush) size += line.size();
}

void EventLog::Open() {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    stream.open(file, std::ios::app | std::ios::binary);
    size = std::filesystem::file_size(file, error);
    if (error) size = 0;
}

void EventLog::StartOver() {
    stream.close();
    std::error_code ignored;
    std::filesystem::rename(file, Files::Path(file) += ".1", ignored);
    Open();
}

}  // namespace sizzlyn
