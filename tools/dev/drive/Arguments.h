#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace sizzlyn {

/// The words of one line, taken from the left. Each reader throws `DriverError` when the word is not what it wants.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    bool IsEmpty() const;
    std::string_view Word();
    double Number();
    int Integer();
    Vec2 Position();
    /// All that follows the next space, as it stands.
    std::string_view Text();
    /// Throws when words are left. A command calls it before it acts.
    void End() const;

private:
    template <class T>
    T Parse(std::string_view kind);

    std::string_view rest;
};

}  // namespace sizzlyn
