#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/Json.h"
#include "platform/storage/Files.h"

namespace sizzlyn {

/// A record kept in a ".dat" file: the main save, the event save, the ads counters. The file is replaced whole or not
/// at all, and one that could not be read is never written over.
class SaveFile {
public:
    explicit SaveFile(Files::Path path) : path(std::move(path)) {}

    const Files::Path& Path() const { return path; }

    /// Nothing when there is no file, or when it is unreadable; then it is logged as an error and moved aside.
    template <Record T>
    std::optional<T> Load() {
        std::optional<T> record;
        Read([&](std::string_view json, std::string& problem) {
            record = FromJson<T>(json, &problem);
            return record.has_value();
        });
        return record;
    }

    /// A failure is logged and leaves the old file.
    template <Record T>
    bool Save(const T& record) {
        return Write(ToJson(record));
    }

private:
    void Read(const std::function<bool(std::string_view json, std::string& problem)>& parse);
    bool Write(std::string_view json);
    bool MoveUnreadableAside();

    Files::Path path;
    bool holdsUnreadable = false;
};

}  // namespace sizzlyn
