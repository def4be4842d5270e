#pragma once

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Image;
class Label;

/// Suggests the booster that would help most, just before a level.
class ItemHelperController final : public Popup {
public:
    Ref<Image> itemImage;
    Ref<Label> descriptionText;

    /// Plays without it.
    void OnClickContinue();
    /// Taps its button in the level selection.
    void OnClickEquipAndContinue();

private:
    void OnStart() override;

    int itemId = 0;
};

}  // namespace sizzlyn
