#pragma once

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"

namespace sizzlyn {

/// One tile of the reward popup.
class RewardItemController final : public Component {
public:
    Ref<Image> itemImage;
    Ref<Label> itemQuantityTxt;

    void Init(int itemId, int quantity);
    /// The id's place in the table of pictures. Gold's stands for any unknown id.
    static int GetItemIndex(int itemId);
};

}  // namespace sizzlyn
