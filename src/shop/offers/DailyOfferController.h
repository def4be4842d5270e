#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "foundation/data/content/LevelId.h"

namespace sizzlyn {

class DailyOfferPanelController;
class Label;

/// The menu's button for the weekday offer: two packs and a video gift, each to be had once a day.
class DailyOfferController final : public Component {
public:
    /// Preferences that are 1 once the thing has been taken on the day of `PlayerState::DAY_OF_YEAR`.
    static constexpr std::array<std::string_view, 2> PACK_TAKEN{"DailyOffer0", "DailyOffer1"};
    static constexpr std::string_view GIFT_TAKEN = "watched_daily_ads";
    static constexpr LevelId BEGINS_AFTER{1, 7};

    Ref<Object> dailyOfferBtn;
    Ref<Label> coundownTime;
    Template<DailyOfferPanelController> dailyOfferPrefab;

    /// True from launch until the panel has been opened.
    static bool& IsFirstOpenDailyOffer();

    /// Also shows or hides the button.
    bool CanDisplayDailyOffer() const;
    void OnClickShowPanel() const;

private:
    void OnStart() override;
};

}  // namespace sizzlyn
