/*
 * Turns analytics events into the JSON text of a batch. `AddParameter` collects named values in
 * the order of their first arrival, `ToJson` writes one event, and `BatchToJson` joins the events
 * into an array. Names and values both pass through `Quoted`.
 */
#include "sdk/analytics/EventItem.h"

#include <algorithm>

#include <fmt/format.h>

namespace sizzlyn {
namespace {

std::string Quoted(std::string_view text) {
    // The two texts run in parallel: the character at a position here is written as a backslash
    // and the letter at the same position below.
    constexpr std::string_view SPECIAL = "\\\"\b\t\n\f\r";
    constexpr std::string_view ESCAPED = "\\\"btnfr";

    std::string quoted = "\"";
    for (const char character : text) {
        if (const std::size_t special = SPECIAL.find(character); special != std::string_view::npos) {
            quoted += {'\\', ESCAPED[special]};
        } else if (static_cast<unsigned char>(character) < ' ') {
            quoted += fmt::format("\\u{:04X}", static_cast<int>(character));
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

}  // namespace

void EventItem::AddParameter(const Parameter& parameter) {
    const auto earlier = std::ranges::find(parameters, parameter.name, &Parameter::name);
    if (earlier == parameters.end()) {
        parameters.push_back(parameter);
    } else {
        *earlier = parameter;
    }
}

std::string EventItem::ToJson() const {
    std::vector<std::string> pairs;
    pairs.reserve(parameters.size());
    for (const Parameter& parameter : parameters)
        pairs.push_back(Quoted(parameter.name) + ':' + Quoted(parameter.value));
    return fmt::format(R"({{"eventName":{}, "parameters":{{{}}}}})", Quoted(eventName), fmt::join(pairs, ", "));
}

std::string BatchToJson(const std::vector<EventItem>& batch) {
    std::vector<std::string> events;
    events.reserve(batch.size());
    for (const EventItem& event : batch) events.push_back(event.ToJson());
    return fmt::format("[ {} ]", fmt::join(events, ", "));
}

}  // namespace sizzlyn
