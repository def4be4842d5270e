#pragma once

#include "engine/core/Ref.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Image;
class Label;

/// Hands over a few of a continue booster, however it is closed.
class FreeItemPanel final : public Popup {
public:
    Ref<Label> description;
    Ref<Image> itemIcon;

    /// Freezes the game.
    void Init(int id);
    void OnClickClaimFreeItem();
    void OnHide() override { OnClickClaimFreeItem(); }

private:
    int itemId = 0;
};

}  // namespace sizzlyn
