#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "scenes/kit/Basics.h"

/// Pieces that show an amount. Each answers its parts, for a controller to keep up to date.
namespace sizzlyn::Kit {

struct BarOptions {
    Words text;
    /// Over the left end.
    std::string_view icon;
    Skin skin = Skin::Green;
    float fill = 0;
};

struct BarParts {
    Ref<Object> object;
    Ref<Image> fill;  ///< Set its `fillAmount`.
    Ref<Label> label;
    Ref<Image> icon;
};

/// Naturally 480 × 52.
BarParts AddBar(Object& parent, std::string name, const Place& place, const BarOptions& options = {});

/// An icon and a text on one object.
struct IconTextParts {
    Ref<Object> object;
    Ref<Image> icon;
    Ref<Label> label;
};

struct CounterOptions {
    Words text;
    std::string_view icon;
    /// With it the counter gets a green plus, and is a button all over.
    Action onClick;
};

/// A pill with an icon and a number, naturally 300 × 84.
IconTextParts AddCounter(Object& parent, std::string name, const Place& place, const CounterOptions& options);

/// A red dot that asks for attention, with a count or a "!".
IconTextParts AddBadge(Object& parent, std::string name, const Place& place, const Words& text = Plain("!"));

/// A starburst for "-50%" or "New", naturally 160 across.
IconTextParts AddSticker(Object& parent, std::string name, const Place& place, const Words& text);

/// A picture on a shining tile with a caption on a band below it, naturally 180 across.
IconTextParts AddTile(Object& parent, std::string name, const Place& place, std::string_view icon,
                      const Words& caption);

/// The tile of so many of a booster or a `RewardItem`.
IconTextParts AddRewardTile(Object& parent, std::string name, const Place& place, int itemId, int amount);

/// Turns for as long as the player has to wait.
Object& AddSpinner(Object& parent, const Place& place = {});

}  // namespace sizzlyn::Kit
