#include "sdk/demo/KroCheckUpdate.h"

#include "platform/base/Log.h"
#include "sdk/player/KroApp.h"

namespace sizzlyn {

void KroCheckUpdate::OnStart() {
    const auto onUpdate = [](const UpdateInfo&) { /* A game would show the message and offer the link. */ };
    const auto onUpToDate = [] {};
    KroApp::GetUpdate("en", onUpdate, onUpToDate,
                      [](std::int64_t, const std::string& error) { Log::Error("{}", error); });
}

}  // namespace sizzlyn
