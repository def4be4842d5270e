#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"
#include "shop/packs/PackContents.h"

namespace sizzlyn {

class DailyOfferItemController;
class Label;

/// The daily offer's panel. Its first opening on a day makes everything available again.
class DailyOfferPanelController final : public Popup {
public:
    std::string adsName = "daily_offer";
    /// From cheap to dear; the spending rank picks two neighbours.
    std::array<Template<DailyOfferItemController>, 5> DailyOfferPrefabs;
    Ref<Object> ItemPanel;
    /// The video gift, and what covers it while it cannot be had.
    Ref<Object> rewardTab;
    Ref<Object> adsBlur;
    Ref<Label> adsBlurText;

    static PackContents VideoGift() { return {.rubyAmount = 5, .goldAmount = 200, .unlimitedEnergyTime = 10}; }

    void OnClickAds();
    void OnHide() override;

private:
    void OnStart() override;

    static void SetupDailyOffer();
    void ShowDailyOffer() const;
    void CoverGift() const;
    void OnEarnReward();
};

}  // namespace sizzlyn
