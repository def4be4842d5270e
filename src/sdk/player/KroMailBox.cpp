#include "sdk/player/KroMailBox.h"

#include "sdk/base/Notify.h"
#include "sdk/base/Text.h"
#include "sdk/net/KroApi.h"

namespace sizzlyn::KroMailBox {
namespace {

void Ask(std::string path, std::function<void()> onSuccess, ErrorCallback errorCallback) {
    const auto isOne = [](const std::string& text) { return SdkText::ParseInteger<int>(text) == 1; };
    KroApi::SendForYes({KroApi::GAME, std::move(path)}, isOne, std::move(onSuccess), std::move(errorCallback));
}

}  // namespace

void GetMailCount(std::function<void(std::int64_t)> onComplete, ErrorCallback errorCallback) {
    auto onText = [onComplete = std::move(onComplete)](const std::string& text) {
        Notify(onComplete, SdkText::ParseInteger<std::int64_t>(text).value_or(0));
    };
    KroApi::SendForText({KroApi::GAME, "/api/mail/count/all"}, std::move(onText), std::move(errorCallback));
}

void GetMails(std::function<void(const std::vector<MailBoxItem>&)> onComplete, std::string_view lang,
              ErrorCallback errorCallback) {
    using Mails = std::vector<MailBoxItem>;
    auto onAnswer = [onComplete = std::move(onComplete)](const std::optional<Mails>& mails) {
        Notify(onComplete, mails.value_or(Mails()));
    };
    KroApi::Send<Mails>({KroApi::GAME, KroApi::Path("/api/mail/all?lang={}", lang)}, std::move(onAnswer),
                        std::move(errorCallback));
}

void ReadMail(std::string_view mailId, std::function<void()> onSuccess, ErrorCallback errorCallback) {
    Ask(KroApi::Path("/api/mail/read/{}", mailId), std::move(onSuccess), std::move(errorCallback));
}

void SubmitInput(std::string_view mailId, std::string_view inputValue, std::function<void()> onSuccess,
                 ErrorCallback errorCallback) {
    Ask(KroApi::Path("/api/mail/processInput/{}?inputValue={}", mailId, inputValue), std::move(onSuccess),
        std::move(errorCallback));
}

void ActivatedTriggerPoint(std::string_view triggerPoint, std::function<void()> onSuccess,
                           ErrorCallback errorCallback) {
    Ask(KroApi::Path("/api/mail/activated/{}", triggerPoint), std::move(onSuccess), std::move(errorCallback));
}

}  // namespace sizzlyn::KroMailBox
