#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace sizzlyn {

/// A text taken apart into its characters and their colours.
struct RichText {
    std::u32string characters;
    /// One for each character; nothing where the label's own colour holds.
    std::vector<std::optional<Color>> colors;

    /// Reads `<color=#rrggbb>` and `</color>`, which may nest. Whatever else looks like a tag is ordinary text.
    static RichText Parse(std::string_view markup);
    /// Takes every character as it stands.
    static RichText Literal(std::string_view text);

    std::string Plain() const;
};

}  // namespace sizzlyn
