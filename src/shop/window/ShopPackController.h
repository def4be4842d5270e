#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "shop/packs/PackContents.h"

namespace sizzlyn {

class BouncingIcon;

/// A package of the shop's first tab.
class ShopPackController : public Component {
public:
    PackContents contents;
    /// Where rubies and boosters fly to in the menu. Either may be left out.
    Ref<BouncingIcon> rubyIcon;
    Ref<BouncingIcon> itemIcon;

    void OnClickBuy() const { Grant(PROP_SPREAD); }

protected:
    /// The props start up to `spread` units from the button.
    void Grant(float spread) const;

private:
    static constexpr float PROP_SPREAD = 2;

    void PlayEffects(float spread) const;
};

}  // namespace sizzlyn
