#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Fields.h"

/// Records as JSON text.
namespace sizzlyn {

namespace detail {
using FieldWalk = std::function<void(Fields&)>;
std::string WriteJson(const FieldWalk& walk);
bool ReadJson(std::string_view text, const FieldWalk& walk, std::string* problem);
}  // namespace detail

/// One compact object, with the keys in the order of `ListFields`.
template <Record T>
std::string ToJson(const T& record) {
    // One list of fields serves both directions; the writer changes none of them.
    return detail::WriteJson([&](Fields& fields) { fields.Visit(const_cast<T&>(record)); });
}

/// Unknown keys are ignored, and a missing or null one leaves its field at the default. Text that is not a JSON object,
/// or a value that does not fit its field, gives nothing and puts the reason into `problem`.
template <Record T>
std::optional<T> FromJson(std::string_view text, std::string* problem = nullptr) {
    T record{};
    if (!detail::ReadJson(
            text, [&](Fields& fields) { fields.Visit(record); }, problem))
        return std::nullopt;
    return record;
}

}  // namespace sizzlyn
