#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace sizzlyn {

class Image;
class ZoneOfferPanelController;

/// The menu's button for the welcome bundle that comes with each newly reached restaurant.
class ZoneOfferController : public Component {
public:
    /// Preferences: the highest restaurant whose offer was taken, and whose offer was seen.
    static constexpr std::string_view HAS_BOUGHT = "has_bought_zone_offer";
    static constexpr std::string_view HAS_SHOWN = "has_show_zone_offer";
    static constexpr int FIRST_RESTAURANT = 1;

    Ref<Object> zoneOfferBtn;
    Ref<Image> zoneOfferBtnIcon;
    /// From the second restaurant on.
    std::vector<std::string> iconSprites;
    /// By `GetSalePackIndex`.
    std::array<Template<ZoneOfferPanelController>, 4> zoneOfferPanel;

    void ShowZoneOfferBtn() const;
    void OnClickZoneOfferBtn() const;
    /// Whether a new restaurant's first level has just been won for the first time.
    static bool CanShowZoneOfferPanel();
    static int GetSalePackIndex();
    /// 0..3.
    static int ZoneIndexOf(int restaurant);

private:
    void OnStart() override { ShowZoneOfferBtn(); }
};

/// The same button inside a level.
class ZoneOfferGamePlay final : public ZoneOfferController {};

}  // namespace sizzlyn
