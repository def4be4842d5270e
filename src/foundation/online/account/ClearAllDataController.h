#pragma once

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Asks whether to delete the account and all that is saved. After a yes it stays up until the scene goes, so that a
/// deletion that failed can be tried again.
class ClearAllDataController final : public Popup {
public:
    Template<UIView> noInternetPanel;

    void OnClickYes();
    void OnClickNo();

private:
    void OnCreate() override { Open(Stacking::OffStack); }
};

}  // namespace sizzlyn
