#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sizzlyn {

/// Finds the first reason why a table cannot be used. A record takes part by having
/// `void Validate(TableCheck& check) const`, which `ContentTable::Parse` calls.
class TableCheck {
public:
    void Require(std::string_view field, bool isUsable) {
        if (!isUsable && problem.empty()) problem = std::string(field) + " is too short or has an unusable value";
    }

    /// The list has at least `count` entries, and all of its entries are usable.
    template <class T, class Test>
    void RequireList(std::string_view field, const std::vector<T>& list, std::size_t count, Test isUsable) {
        Require(field, list.size() >= count && std::all_of(list.begin(), list.end(), isUsable));
    }

    static bool IsPositive(double value) { return value > 0; }
    static bool IsNotNegative(double value) { return value >= 0; }

    /// Empty when all is well.
    const std::string& Problem() const { return problem; }

private:
    std::string problem;
};

}  // namespace sizzlyn
