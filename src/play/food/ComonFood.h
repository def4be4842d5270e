#pragma once

#include "play/food/DoubleTap.h"
#include "play/food/Food.h"

namespace sizzlyn {

/// The ordinary dish: a tap serves it to whoever wants it, and a double tap throws away one that nobody wants.
class ComonFood final : public Food {
public:
    /// It can never be thrown away.
    bool isToss = false;
    /// It is thrown into the apple-pie bin.
    bool isApplePie = false;

    Food* MergeFood(int id) override;
    bool OnClick() override;

private:
    /// A dish that comes back from the pool has not been tapped.
    void OnEnable() override { taps = {}; }
    bool ThrowAway();

    DoubleTap taps;
};

}  // namespace sizzlyn
