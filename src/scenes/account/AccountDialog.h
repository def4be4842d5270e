#pragma once

#include <string_view>
#include <vector>

#include "scenes/kit/Buttons.h"

namespace sizzlyn {

/// The look that the account's questions and notices share: a picture, a message beside it, and a row of buttons.
struct AccountDialog {
    Kit::Words title;
    Kit::Skin ribbon = Kit::Skin::Blue;
    std::string_view picture;
    Kit::Words message;
    Action onClose;
};

/// Gives back the message, for a controller that words it by the case.
Label& AddAccountDialog(Object& popupRoot, const AccountDialog& dialog, const std::vector<Kit::ButtonOptions>& buttons);

}  // namespace sizzlyn
