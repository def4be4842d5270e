#pragma once

#include <string_view>

namespace sizzlyn {

/// The preference that says how the player is signed in.
inline constexpr std::string_view LOGIN_TYPE = "LOGIN_TYPE";

enum class LoginType { Unset = 0, SignedIn = 1, Guest = 2, Apple = 3 };

LoginType GetLoginType(LoginType fallback = LoginType::Guest);
void SetLoginType(LoginType type);

}  // namespace sizzlyn
