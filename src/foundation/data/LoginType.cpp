/*
 * Keeps the login type in preferences as its enum number, so renumbering `LoginType` would change
 * what stored values mean.
 */
#include "foundation/data/LoginType.h"

#include "engine/Host.h"

namespace sizzlyn {

LoginType GetLoginType(LoginType fallback) {
    return static_cast<LoginType>(Prefs().GetInt(LOGIN_TYPE, static_cast<int>(fallback)));
}

void SetLoginType(LoginType type) {
    Prefs().SetInt(LOGIN_TYPE, static_cast<int>(type));
}

}  // namespace sizzlyn
