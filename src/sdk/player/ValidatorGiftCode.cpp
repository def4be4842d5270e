/*
 * Redeems a gift code with a single request and turns each outcome into one text for one of the
 * two callbacks. Blank input is answered here without a request. Otherwise the answer is read into
 * `GiftCodeResult`, whose `code` decides between the gift and the refusal message.
 */
#include "sdk/player/ValidatorGiftCode.h"

#include "sdk/base/Notify.h"
#include "sdk/base/Text.h"
#include "sdk/net/KroApi.h"

namespace sizzlyn::ValidatorGiftCode {
namespace {

struct GiftCodeData {
    std::string gift;
    // The player sees this text when a refusal leaves the member unset.
    std::string message = "This giftcode out of quota";

    void ListFields(Fields& field) {
        field("gift", gift);
        field("message", message);
    }
};

struct GiftCodeResult {
    static constexpr int REFUSED = 1;

    // Any code but `REFUSED`, the default 0 included, leads to the success callback.
    int code = 0;
    GiftCodeData result;

    void ListFields(Fields& field) {
        field("code", code);
        field("result", result);
    }
};

}  // namespace

void RedeemGiftCode(std::string_view giftCode, TextCallback successCallback, TextCallback errorCallback) {
    if (!KroClient::GetInstance()) return;
    if (SdkText::IsBlank(giftCode)) {
        // A blank entry is the player's slip, not a fault: it is written down, but as no error.
        Log::Warning("giftCode is null or empty!!");
        return Notify(errorCallback, "giftCode is blank!!");
    }

    // `errorCallback` is copied here, not moved, because the failure handler passed to `Send`
    // still needs it.
    auto onAnswer = [successCallback = std::move(successCallback),
                     errorCallback](const std::optional<GiftCodeResult>& answer) {
        if (!answer) return Notify(errorCallback, "Server error!");
        if (answer->code == GiftCodeResult::REFUSED) return Notify(errorCallback, answer->result.message);
        Notify(successCallback, answer->result.gift);
    };
    KroApi::Send<GiftCodeResult>({KroApi::ANALYTICS, KroApi::Path("/api/giftcode/sdk/check/{}", giftCode)},
                                 std::move(onAnswer),
                                 [errorCallback = std::move(errorCallback)](std::int64_t, const std::string& message) {
                                     Notify(errorCallback, message);
                                 });
}

}  // namespace sizzlyn::ValidatorGiftCode
