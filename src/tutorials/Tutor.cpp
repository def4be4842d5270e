/*
 * Shows one tutorial page at a time and puts the sound, delay and clean-up around it; free helpers
 * set the back key and send reports. PopUp and PopUpAfter play the clip at once and end in Show,
 * which destroys the old page before the prefab builds the next.
 */
#include "tutorials/Tutor.h"

#include <string>
#include <utility>

#include "engine/Host.h"
#include "engine/scene/Template.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/panels/UIController.h"
#include "platform/analytics/Analytics.h"

namespace sizzlyn {

void Tutor::Show(const Remark& remark, Action onTap) {
    HidePage();
    BuildWhole([&] { page = pagePrefab(Owner(), remark, std::move(onTap)); });
}

void Tutor::PlayOpeningSound() const {
    PlaySfx(popUpClip);
}

void Tutor::PopUp(const Remark& remark, Action onTap) {
    PlayOpeningSound();
    Show(remark, std::move(onTap));
}

void Tutor::PopUpAfter(float seconds, const Remark& remark, const Action& onTap) {
    PlayOpeningSound();
    // The lambda keeps copies, because the caller's references may be gone when the delay is over.
    After(seconds, [this, remark, onTap] { Show(remark, onTap); });
}

void Tutor::HidePage() {
    // No page exists before the first Show, or while PopUpAfter is still waiting.
    if (page) page->Destroy();
}

Routine Tutor::Accompany(Ref<const Object> subject) {
    // The null test comes first, so a subject that has been destroyed is not asked whether it is
    // active.
    co_await Until([&subject] { return !subject || !subject->IsActive(); });
    DestroyObject();
}

void AllowBackKey(bool isAllowed) {
    UIController::instance->SetCanBack(isAllowed);
}

void ReportTutorial(std::string_view event, std::optional<int> parameterName) {
    AnalyticsParameters parameters;
    // The number becomes the parameter's name: 7 is sent as "7" with the value 1, and without a
    // number the list stays empty.
    if (parameterName) parameters.push_back({std::to_string(*parameterName), 1});
    Host().analytics->LogEvent(event, parameters);
}

void ReportNewDish(int foodId) {
    ReportTutorial("tut_food_first_time", foodId);
}

}  // namespace sizzlyn
