#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "tutorials/Remark.h"

namespace sizzlyn {

/// What every walk-through and tutorial popup is: something that shows the player one page at a time.
class Tutor : public Component {
public:
    /// Builds a page under the given object. A page often comes up just where the player was tapping, so it takes no
    /// tap until it has come into view.
    std::function<Object&(Object&, const Remark&, Action onTap)> pagePrefab;
    std::string_view popUpClip;

protected:
    /// Takes the place of the page before.
    void Show(const Remark& remark, Action onTap);
    /// The sound of a popup, which is heard as it opens, even when its page waits.
    void PlayOpeningSound() const;
    /// A page with that sound.
    void PopUp(const Remark& remark, Action onTap);
    /// The sound now, and the page once the game has run that long.
    void PopUpAfter(float seconds, const Remark& remark, const Action& onTap);
    void HidePage();
    /// For a tutorial that leaves the back key free, which can close the panel that its subject is on.
    void LeaveWith(const Object& subject) { StartRoutine(Accompany(subject)); }

private:
    Routine Accompany(Ref<const Object> subject);

    Ref<Object> page;
};

void AllowBackKey(bool isAllowed);

/// Tutorials report for every player, testers too. The parameter's name carries what is of interest; its value is 1.
void ReportTutorial(std::string_view event, std::optional<int> parameterName = std::nullopt);

/// A dish was shown for the first time.
void ReportNewDish(int foodId);

}  // namespace sizzlyn
