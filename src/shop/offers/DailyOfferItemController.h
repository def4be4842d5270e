#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shop/packs/PackContents.h"

namespace sizzlyn {

class Image;

/// One of the daily offer's two packs.
class DailyOfferItemController final : public Component {
public:
    PackContents contents;
    /// Counts toward the day's spending.
    float packValue = 0;
    Ref<Image> iconPack;
    std::array<std::string_view, 2> iconPackSprites;
    /// Marks the larger pack.
    Ref<Object> ribbon;
    /// Covers a pack that has been taken.
    Ref<Object> blur;

    void Init(int indexPack);
    void OnClickBuyDailyOffer() const;

private:
    bool IsTaken() const;

    /// Which of the two it is.
    int rankValue = 0;
};

}  // namespace sizzlyn
