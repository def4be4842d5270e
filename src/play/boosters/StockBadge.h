#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace sizzlyn {

/// The corner of a booster's button: how many the player has, or a plus that invites buying some.
class StockBadge final : public Component {
public:
    Ref<Object> count;
    Ref<Label> countText;
    /// Left out where the booster cannot be bought.
    Ref<Object> plus;

    void Show(int stock) const {
        const bool showsPlus = plus && stock <= 0;
        countText->SetText(std::to_string(stock));
        count->SetActive(!showsPlus);
        if (plus) plus->SetActive(showsPlus);
        Owner().SetActive(true);
    }

    void Hide() const { Owner().SetActive(false); }
};

}  // namespace sizzlyn
