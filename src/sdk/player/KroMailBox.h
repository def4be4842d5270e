#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "sdk/net/RequestInfo.h"
#include "sdk/player/MailBoxItem.h"

/// The player's mail. When the back end declines to do something, the error has status 200 and no message.
namespace sizzlyn::KroMailBox {

void GetMailCount(std::function<void(std::int64_t)> onComplete, ErrorCallback errorCallback = {});
/// An answer that cannot be read counts as no mail.
void GetMails(std::function<void(const std::vector<MailBoxItem>&)> onComplete, std::string_view lang,
              ErrorCallback errorCallback = {});

void ReadMail(std::string_view mailId, std::function<void()> onSuccess, ErrorCallback errorCallback = {});
void SubmitInput(std::string_view mailId, std::string_view inputValue, std::function<void()> onSuccess,
                 ErrorCallback errorCallback = {});
/// Tells the back end that the player has reached a point for which it may have mail.
void ActivatedTriggerPoint(std::string_view triggerPoint, std::function<void()> onSuccess,
                           ErrorCallback errorCallback = {});

}  // namespace sizzlyn::KroMailBox
