/*
 * Keeps the pending reminders in memory and mirrors them to a JSON file, which is read on
 * construction and rewritten whole when Replace or TakeDue changes the list.
 */
#include "platform/notifications/NotificationSchedule.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sizzlyn {
namespace {

// The try spans the function, so one entry with a missing field empties the whole schedule,
// whereas a due time that does not parse drops just its own entry.
std::vector<LocalNotification> ParseSchedule(const std::string& text) try {
    std::vector<LocalNotification> schedule;
    for (const nlohmann::json& entry : nlohmann::json::parse(text)) {
        const std::optional<DateTime> due = DateTime::ParseIso(entry.at("due").get<std::string>());
        if (due)
            schedule.push_back(
                {.id = entry.at("id"), .dueUtc = *due, .title = entry.at("title"), .text = entry.at("text")});
    }
    return schedule;
} catch (const nlohmann::json::exception&) {
    return {};
}

}  // namespace

NotificationSchedule::NotificationSchedule(const Files::Path& dataDir, const IClock& clock)
    : file(dataDir / FILE_NAME), clock(clock) {
    if (const auto text = Files::Read(file)) pending = ParseSchedule(*text);
}

void NotificationSchedule::Replace(std::vector<LocalNotification> notifications) {
    pending = std::move(notifications);
    Save();
}

std::vector<LocalNotification> NotificationSchedule::TakeDue() {
    // The time is read once for both passes; otherwise a reminder falling due between them would
    // be erased without being returned.
    const auto isDue = [now = clock.UtcNow()](const LocalNotification& one) { return one.dueUtc <= now; };
    std::vector<LocalNotification> due;
    std::ranges::copy_if(pending, std::back_inserter(due), isDue);
    if (std::erase_if(pending, isDue) > 0) Save();
    return due;
}

void NotificationSchedule::Save() const {
    auto list = nlohmann::json::array();
    for (const LocalNotification& one : pending)
        list.push_back({{"id", one.id}, {"due", one.dueUtc.ToIso()}, {"title", one.title}, {"text", one.text}});
    // Invalid UTF-8 in a title or text is replaced, where the default handler would throw.
    Files::WriteQuietly(file, list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace sizzlyn
