/*
 * Keeps typed values in a sorted map in memory and mirrors them in one JSON file. The constructor
 * fills the map through `Load` and `Decode`; from then on the getters look values up with `Find`
 * and never touch the disk. Changes pass through `Store` or an erase, which tell whether anything
 * changed, and those answers gather in `isDirty`. `Save` writes the whole map through `Encode`,
 * and only when that flag is set.
 */
#include "platform/storage/Preferences.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

// The file is one JSON object. An integer is a number and a text a string; a float is {"float": "0.5"}, because JSON
// has no way to write infinity, nor to tell 1 from 1.0.

namespace sizzlyn {
namespace {

using Json = nlohmann::json;

constexpr const char* FLOAT_TAG = "float";

Json Encode(int value) {
    return value;
}
Json Encode(float value) {
    return {{FLOAT_TAG, fmt::to_string(value)}};
}
Json Encode(const std::string& value) {
    return value;
}

// Reverses `Encode`. An integer too big for an int, such as 3000000000, falls through to the tag
// check and is refused there.
std::optional<Preferences::Value> Decode(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>())) return json.get<int>();

    // On anything but an object `find` answers the end, so a boolean, an array or a bare 0.5 is
    // refused here too.
    const auto tagged = json.find(FLOAT_TAG);
    if (tagged == json.end() || !tagged->is_string()) return std::nullopt;
    const auto& text = tagged->get_ref<const std::string&>();
    float value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

std::optional<Preferences::Values> Load(const Files::Path& file) {
    // With exceptions off, text that does not parse becomes a discarded value, which is no object
    // and so fails the next check.
    const Json json = Json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Preferences::Values values;
    for (const auto& [key, stored] : json.items()) {
        auto value = Decode(stored);
        // One bad entry refuses the whole file. Skipping it would let the next `Save` drop it for
        // good.
        if (!value) return std::nullopt;
        values.emplace(key, std::move(*value));
    }
    return values;
}

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    // `get_if` answers null for a value of another kind, which is how the getters come to their
    // fallback.
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// True when the key held something else before.
template <class T>
bool Store(Preferences::Values& values, std::string_view key, T value) {
    // An int 1 under the key is not found as a float, so storing 1.0f replaces it and counts as a
    // change. NaN equals nothing, so storing it counts every time.
    if (const T* old = Find<T>(values, key); old && *old == value) return false;
    values.insert_or_assign(std::string(key), std::move(value));
    return true;
}

}  // namespace

Preferences::Preferences(Files::Path file) : file(std::move(file)) {
    if (!Files::Exists(this->file)) return;

    if (auto loaded = Load(this->file)) {
        values = std::move(*loaded);
    } else {
        // If the file could not be moved, the log names its old place, and the next `Save` with a
        // change replaces it.
        const Files::Path kept = Files::SetAside(this->file).value_or(this->file);
        Log::Error("The preferences are unreadable and start empty; the old file is {}", kept.string());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    isDirty |= Store(values, key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    isDirty |= Store(values, key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    isDirty |= Store(values, key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    isDirty |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    // Has to come before the clearing, or the map would always look empty.
    isDirty |= !values.empty();
    values.clear();
}

void Preferences::Save() {
    // After a failure it is the next change that tries again, not every frame.
    if (!std::exchange(isDirty, false)) return;

    Json json = Json::object();
    // `visit` picks the `Encode` overload by the kind that the key holds now.
    for (const auto& [key, value] : values) json[key] = std::visit([](const auto& v) { return Encode(v); }, value);
    // Strings may hold bytes that are not UTF-8. `dump` would throw on them by default; here they
    // are replaced.
    Files::Write(file, json.dump(1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace sizzlyn
