#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Readies the achievements whenever the menu is entered, and marks their button while there is something to claim.
class AchivementBadge final : public Component {
public:
    Ref<Object> dot;

    /// Counts what the save has gained since, and answers whether there is something to claim.
    bool Refresh() const;

private:
    void OnCreate() override;
};

}  // namespace sizzlyn
