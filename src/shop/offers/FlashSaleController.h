#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/data/content/ItemsData.h"
#include "foundation/data/content/LevelId.h"
#include "play/LevelServices.h"

namespace sizzlyn {

class FlashSalePanelController;

/// Every day or two, offers a booster that the player has been using. The menu and every level have one.
class FlashSaleController final : public Component, public IFlashSaleOffer {
public:
    /// Preferences: when the last sale was shown, and how many seconds must pass until the next.
    static constexpr std::string_view FLASH_SALE = "FLASH_SALE";
    static constexpr std::string_view WAIT_TIME = "fs_waittime";
    static constexpr LevelId BEGINS_AFTER{2, 5};

    /// A panel for each `GetSalePackIndex`.
    using Family = std::array<Template<FlashSalePanelController>, 3>;
    Family FS_01;
    Family FS_02;
    Family FS_03;
    Family FS_04;

    /// Also shows the sale, when it answers true.
    bool CanShowFlashSale() { return OfferFlashSale(nullptr); }
    bool OfferFlashSale(std::function<void()> onClose) override;
    FlashSalePanelController& DisplayFlashSale(int itemId) const;

    /// The last booster that is no more plentiful than the first. The list must not be empty.
    static int GetIdOfSmallestQuantity(const std::vector<Items>& stocks);
    static int GetSalePackIndex();

private:
    const Family& FamilyOf(int itemId) const;
};

}  // namespace sizzlyn
