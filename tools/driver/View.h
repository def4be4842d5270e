#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace sizzlyn {

/// One visible object, as a player would see it.
struct Node {
    struct Text {
        std::string shown;  ///< Without markup.
        bool overflows = false;
    };

    struct Control {
        std::string action;
        bool isTappable = false;  ///< A tap at the middle of the rectangle would work it now.
    };

    std::string path;
    std::vector<std::string> types;
    Rect rect;  ///< Window pixels from the top left.
    std::optional<Text> text;
    std::optional<Control> control;

    bool IsTappable() const { return control && control->isTappable; }
};

/// What is on the screen at one moment.
struct View {
    std::string scene;
    float timeScale = 1;
    /// Parents before their children. An object counts when it, or something below it, is drawn or takes taps within
    /// the window.
    std::vector<Node> nodes;

    /// Looks at the running engine, without drawing anything.
    static View Take();

    /// Each answers the first match, or null. A path may leave out its beginning: "Panel/Close".
    const Node* AtPath(std::string_view path) const;
    const Node* WithType(std::string_view type) const;
    const Node* WithText(std::string_view text) const;
    /// These two answer only what can be tapped now.
    const Node* TappableAt(std::string_view path) const;
    const Node* TappableFor(std::string_view action) const;
};

}  // namespace sizzlyn
