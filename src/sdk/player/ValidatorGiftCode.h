#pragma once

#include <string_view>

#include "sdk/net/RequestInfo.h"

namespace sizzlyn::ValidatorGiftCode {

/// Success gets the gift as the back end wrote it, and an error gets a text for the player. While logged out neither
/// callback runs.
void RedeemGiftCode(std::string_view giftCode, TextCallback successCallback, TextCallback errorCallback);

}  // namespace sizzlyn::ValidatorGiftCode
