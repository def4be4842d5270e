#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "platform/base/Color.h"

/// The colours, text styles, layers and motions that make all screens look like one game.
namespace sizzlyn::Kit {

namespace Palette {
inline constexpr Color INK = Color::Hex(0x4a2c2a);
inline constexpr Color COCOA = Color::Hex(0x8a5a3c);
inline constexpr Color FADED = Color::Hex(0xb39b82);
inline constexpr Color WHITE = Color::Hex(0xffffff);
inline constexpr Color CREAM = Color::Hex(0xffefd2);
inline constexpr Color GREEN = Color::Hex(0x3a9a30);
inline constexpr Color BLUE = Color::Hex(0x2f8be0);
inline constexpr Color RED = Color::Hex(0xdc4637);
inline constexpr Color GOLD = Color::Hex(0xffe36b);
/// Over whatever lies behind a popup.
inline constexpr Color DIM = Color::Hex(0x24121c, 0.66f);
}  // namespace Palette

/// The colour of a button, ribbon or bar. Green is for go and claim, red for close and warnings, blue for the rest.
/// Ribbons come in the first five, bars in the first four.
enum class Skin { Green, Blue, Red, Gold, Purple, Grey, Cream };

/// The picture of a family such as "ui/button" in one skin.
std::string SkinArt(std::string_view family, Skin skin);

struct TextStyle {
    float size = 38;
    Color color = Palette::INK;
    /// Outlined text also has a drop shadow.
    bool isOutlined = false;
    TextAlign align = TextAlign::Centre;

    constexpr TextStyle Sized(float newSize) const { return {newSize, color, isOutlined, align}; }
    constexpr TextStyle Colored(Color newColor) const { return {size, newColor, isOutlined, align}; }
    constexpr TextStyle Left() const { return {size, color, isOutlined, TextAlign::Left}; }
    constexpr TextStyle Right() const { return {size, color, isOutlined, TextAlign::Right}; }
};

// Dark, for panels and cards.
inline constexpr TextStyle HEADING{.size = 48};
inline constexpr TextStyle BODY{.size = 38, .color = Color::Hex(0x6b4030)};
inline constexpr TextStyle SMALL{.size = 28, .color = Palette::COCOA};
// Outlined, for anything coloured or busy.
inline constexpr TextStyle TITLE{.size = 58, .color = Palette::WHITE, .isOutlined = true};
inline constexpr TextStyle OUTLINED = TITLE.Sized(40);
inline constexpr TextStyle PRIZE = TITLE.Colored(Palette::GOLD);

/// Values of `Object::layer`. The world is at 0.
namespace Layer {
inline constexpr int BACKDROP = -100;
inline constexpr int CANVAS = 100;
inline constexpr int POPUP = 200;  ///< And spotlights. Among these, the later one is in front.
inline constexpr int EFFECT = 300;
inline constexpr int LOADING = 1000;
}  // namespace Layer

/// The clips that `Animate` can give to any object. The first three play once, each time that it is switched on.
namespace Motion {
inline constexpr std::string_view POP_IN = "PopIn";
inline constexpr std::string_view FADE_IN = "FadeIn";
inline constexpr std::string_view RISE_IN = "RiseIn";
inline constexpr std::string_view PULSE = "Pulse";
inline constexpr std::string_view BOB = "Bob";
inline constexpr std::string_view BREATHE = "Breathe";
inline constexpr std::string_view WIGGLE = "Wiggle";
inline constexpr std::string_view SPIN = "Spin";
inline constexpr std::string_view TURN = "Turn";
inline constexpr std::string_view TAP = "Tap";
}  // namespace Motion

}  // namespace sizzlyn::Kit
