#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/Files.h"

namespace sizzlyn {

/// Small values under fixed keys. A key holds one kind of value at a time; asked for as another kind, it answers the
/// fallback. Main thread only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Reads the file. One that is unreadable is set aside and logged, and the store starts empty.
    explicit Preferences(Files::Path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything changed. The engine does so at the end of every frame, so callers need not.
    void Save();

private:
    Files::Path file;
    Values values;
    bool isDirty = false;
};

}  // namespace sizzlyn
