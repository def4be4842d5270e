/*
 * Asks for feedback and opens the device's mail program with a prepared message.
 */
#include "menus/settings/FeedbackController.h"

#include <fmt/format.h>

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "platform/net/Http.h"

namespace sizzlyn {

void FeedbackController::OpenMail(std::string_view address) {
    const DataController& data = *DataController::instance;
    IDevice& device = *Host().device;
    // The user id, device, app version and paying type go into the subject, joined by underscores.
    const std::string sender = fmt::format("{}_{}_{}_{}_{}", data.gameData.userID, device.UniqueId(), device.Model(),
                                           device.AppVersion(), data.PayingType());
    // `SUBJECT` and `BODY` are already percent-encoded, so the sender alone is encoded; encoding
    // them again would turn `%20` into `%2520`.
    device.OpenUrl(fmt::format("mailto:{}?subject={}{}&body={}", address, SUBJECT, PercentEncode(sender), BODY));
}

void FeedbackController::OnCreate() {
    PlaySfx(Sounds::POPUP);
    Open();
}

void FeedbackController::OnClickSendEmail() {
    if (Close()) OpenMail(emailAddress);
}

}  // namespace sizzlyn
