#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/NumberFormat.h"

namespace sizzlyn {

/// A named value of an analytics event. Every value travels as text.
struct Parameter {
    std::string name;
    std::string value;

    Parameter(std::string_view name, std::string_view text) : name(name), value(text) {}
    Parameter(std::string_view name, std::integral auto number) : name(name), value(std::to_string(number)) {}
    Parameter(std::string_view name, double number) : name(name), value(FormatNumber(number)) {}
};

/// One analytics event, waiting for its batch.
class EventItem {
public:
    explicit EventItem(std::string_view eventName) : eventName(eventName) {}

    /// A name given twice keeps its first place and takes the later value.
    void AddParameter(const Parameter& parameter);
    std::string ToJson() const;

private:
    std::string eventName;
    std::vector<Parameter> parameters;
};

/// The body of a batch, spaced exactly as the back end has always received it.
std::string BatchToJson(const std::vector<EventItem>& batch);

}  // namespace sizzlyn
