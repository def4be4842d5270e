#pragma once

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Suggests an upgrade just before a level.
class UpgradeHelperController final : public Popup {
public:
    void OnClickUpgrade();
    /// Plays without it.
    void OnClickContinue();

private:
    void OnCreate() override { Open(Stacking::OffStack); }
};

}  // namespace sizzlyn
