#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class AdsRewardBtnController;
class Button;
class Image;
class Label;

/// The video ladder: each video pays the next reward of a row of five, and each day begins with the first row.
class AdsRewardController final : public Popup {
public:
    static constexpr int ROW_LENGTH = 5;
    static constexpr int ROW_COUNT = 4;
    /// Preferences: the local day of the year, the row, and how many of its rewards have been received.
    static constexpr std::string_view DAY = "ads_reward_day";
    static constexpr std::string_view ROW = "ads_reward_progress";
    static constexpr std::string_view RECEIVED = "received_ads_progress";

    std::string adsName = "ads_reward_daily";
    std::array<Ref<AdsRewardBtnController>, ROW_LENGTH> AdsRewardPanel;
    Ref<Image> progress;
    /// Moved to the tile that comes next.
    Ref<Object> nextMark;
    Ref<Button> watchBtn;
    Ref<Object> timeLeftGo;
    Ref<Label> rewardTimeText;

    void OnClickClaim();
    void OnClose();  // NOLINT(bugprone-virtual-near-miss): the close button's, named by the design; not OnClosed
    void OnHide() override { OnClose(); }

private:
    void OnCreate() override;

    void ReadProgress();
    void SetUpTiles() const;
    void ShowCountdown() const;
    void OnEarnReward();
    Routine PayNextReward();

    int adsRewardProgress = 0;
    int receivedAdsProgress = 0;
};

}  // namespace sizzlyn
