#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace sizzlyn {

class Image;
class Label;

/// One rung of the video ladder.
class AdsRewardBtnController final : public Component {
public:
    Ref<Image> rewardImage;
    Ref<Object> tick;
    Ref<Label> itemQuantityText;

    /// `canClaim` means that it has been received already. An unknown item is worth a little gold.
    void Init(int id, int quantity, bool canClaim);
    /// Opens the reward popup with it.
    void GetReward() const;

private:
    int itemId = 0;
    int itemQuantity = 0;
};

}  // namespace sizzlyn
