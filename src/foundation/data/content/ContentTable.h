#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "foundation/data/content/TableCheck.h"

namespace sizzlyn {

/// One content table as `FirebaseServiceController` hands it out: the remote text, when there is one, and the built-in
/// resource behind it.
class ContentTable {
public:
    /// `resource` is a path in assets/content, without the extension.
    explicit ContentTable(std::string resource, std::string remoteText = {});

    /// The names of the built-in resources in a folder of assets/content, without folder or extension.
    static std::vector<std::string> ListBuiltIn(std::string_view folder);

    /// The remote text, else the built-in one, else nothing.
    std::optional<std::string> Text() const;

    /// The table as a record. A remote text that does not parse, or fails the record's `Validate` or `alsoCheck`, is
    /// logged and gives way to the built-in one.
    template <Record T>
    std::optional<T> Parse(const std::function<void(const T&, TableCheck&)>& alsoCheck = {}) const {
        std::optional<T> record;
        const bool isUsable = Read([&](std::string_view text) {
            std::string problem;
            record = FromJson<T>(text, &problem);
            if (!record) return problem;

            TableCheck check;
            if constexpr (requires { record->Validate(check); }) record->Validate(check);
            if (alsoCheck) alsoCheck(*record, check);
            return check.Problem();
        });
        if (!isUsable) record.reset();
        return record;
    }

    /// For a table that the game can do without.
    template <Record T>
    T ParseOrDefault() const {
        return Parse<T>().value_or(T{});
    }

private:
    /// Offers the texts in turn until `take` finds no problem with one.
    bool Read(const std::function<std::string(std::string_view)>& take) const;
    std::optional<std::string> BuiltInText() const;

    std::string resource;
    std::string remoteText;
};

}  // namespace sizzlyn
