/*
 * Holds the names by which code asks for audio clips, as compile-time string views. A mistyped
 * constant stops the build, where a mistyped literal would compile. Each value has to match the
 * file name of its score, so renaming a score means changing the string here as well. Because the
 * constants are `inline`, any number of source files can include them and still share one
 * definition.
 */
#pragma once

#include <array>
#include <string_view>

/// The name of every clip. The build renders assets/audio/NAME.score to audio/NAME.wav.
namespace sizzlyn::Sounds {

// Tunes, which loop.
inline constexpr std::string_view MUSIC_MENU = "music_menu";
// `ZONE_MUSIC`, at the end, takes these in order, so its index 0 is zone 1 and its index 4 is zone
// 5. A further tune is found by zone only once it is listed there too; the array's size follows
// from that list.
inline constexpr std::string_view MUSIC_ZONE_1 = "music_zone_1";
inline constexpr std::string_view MUSIC_ZONE_2 = "music_zone_2";
inline constexpr std::string_view MUSIC_ZONE_3 = "music_zone_3";
inline constexpr std::string_view MUSIC_ZONE_4 = "music_zone_4";
inline constexpr std::string_view MUSIC_ZONE_5 = "music_zone_5";

// Jingles, played once in place of the tune.
inline constexpr std::string_view WIN = "win";
inline constexpr std::string_view LOSE = "lose";

// Buttons and panels.
inline constexpr std::string_view CLICK = "click";
inline constexpr std::string_view POPUP = "popup";
inline constexpr std::string_view CLOSE = "close";
inline constexpr std::string_view WHOOSH = "whoosh";
inline constexpr std::string_view ERROR = "error";

// The kitchen.
inline constexpr std::string_view BIN_TAP = "bin_tap";
inline constexpr std::string_view SIZZLE = "sizzle";
inline constexpr std::string_view OVEN = "oven";
inline constexpr std::string_view POUR = "pour";
inline constexpr std::string_view STEAM = "steam";
inline constexpr std::string_view BLEND = "blend";
inline constexpr std::string_view READY = "ready";
inline constexpr std::string_view BURNED = "burned";
inline constexpr std::string_view PLATE = "plate";
inline constexpr std::string_view SERVE = "serve";
inline constexpr std::string_view TRASH = "trash";

// The course of a level.
inline constexpr std::string_view COIN = "coin";
inline constexpr std::string_view HEART = "heart";
inline constexpr std::string_view OBJECTIVE = "objective";
inline constexpr std::string_view BOOSTER = "booster";
// The numbers run from 3 to 5, as in `OnCombo3` to `OnCombo5` of `TavroMessageType`.
inline constexpr std::string_view COMBO_3 = "combo_3";
inline constexpr std::string_view COMBO_4 = "combo_4";
inline constexpr std::string_view COMBO_5 = "combo_5";

// Customers, in a low and a high voice.
inline constexpr std::string_view APPEAR_LOW = "appear_low";
inline constexpr std::string_view APPEAR_HIGH = "appear_high";
inline constexpr std::string_view HAPPY_LOW = "happy_low";
inline constexpr std::string_view HAPPY_HIGH = "happy_high";
inline constexpr std::string_view ANGRY_LOW = "angry_low";
inline constexpr std::string_view ANGRY_HIGH = "angry_high";
inline constexpr std::string_view SAD_LOW = "sad_low";
inline constexpr std::string_view SAD_HIGH = "sad_high";

// Rewards and progress.
inline constexpr std::string_view COIN_COUNT = "coin_count";
inline constexpr std::string_view RUBY = "ruby";
inline constexpr std::string_view KEY = "key";
inline constexpr std::string_view UPGRADE = "upgrade";
inline constexpr std::string_view BOX_OPEN = "box_open";
inline constexpr std::string_view REWARD = "reward";
inline constexpr std::string_view UNLOCK = "unlock";

/// The tune of each zone, the first zone first.
inline constexpr std::array ZONE_MUSIC{MUSIC_ZONE_1, MUSIC_ZONE_2, MUSIC_ZONE_3, MUSIC_ZONE_4, MUSIC_ZONE_5};

}  // namespace sizzlyn::Sounds
