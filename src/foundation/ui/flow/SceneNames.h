#pragma once

#include <string_view>

/// The scenes that code asks for by name. A restaurant's scene is named by its content record.
namespace sizzlyn::SceneNames {

inline constexpr std::string_view SPLASH = "Splash";
inline constexpr std::string_view LOGIN = "Login";
/// The login scene once more, after the account was deleted.
inline constexpr std::string_view RE_LOGIN = "ReLogin";
inline constexpr std::string_view LOADING = "Loading";
inline constexpr std::string_view MAIN_MENU = "MainMenu";
inline constexpr std::string_view ZONES = "Zones";
inline constexpr std::string_view FIRST_TUTORIAL = "Restaurant19_1";

}  // namespace sizzlyn::SceneNames
