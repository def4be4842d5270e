/*
 * Builds the version text after a short wait, and adds the paying type and reports the class only
 * if the save is loaded by then.
 */
#include "foundation/online/analytics/EnableVersionApp.h"

#include <string>

#include "engine/Host.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/online/APIController.h"

namespace sizzlyn {

Routine EnableVersionApp::ShowVersion() {
    co_await Seconds(0.2);

    std::string text = "Ver " + Host().device->AppVersion();
    // With no save, or one still loading, the label shows the version alone and no property is
    // sent.
    if (const auto& save = DataController::instance; save && save->IsLoaded()) {
        const int playerClass = PlayerClassifyController::instance->GetPlayerClassifyLevel();
        APIController::Instance->SetProperty(PAYING_TYPE, std::to_string(playerClass));
        text += save->PayingType();
    }
    // The report above does not depend on the label, which may be absent.
    if (Label* label = Owner().Get<Label>()) label->SetText(text);
}

}  // namespace sizzlyn
