#pragma once

#include "engine/scene/Object.h"

/// The popups that trade rubies or a video for something else. Each builder is also its template.

namespace sizzlyn {

class AdsRewardController;
class BuyOrWatchAdsItemPanel;
class FreeCoinPanelController;
class FreeItemPanel;
class GamePlayBuyRuby;
class UpgradeWithRubyPanel;

BuyOrWatchAdsItemPanel& AddContinuePanel(Object& parent);
FreeItemPanel& AddFreeItemPanel(Object& parent);
UpgradeWithRubyPanel& AddUpgradeWithRubyPanel(Object& parent);
/// Two ruby packs that suit the player's class.
GamePlayBuyRuby& AddBuyRubyPanel(Object& parent);

AdsRewardController& AddVideoLadderPanel(Object& parent);
FreeCoinPanelController& AddFreeCoinPanel(Object& parent);

}  // namespace sizzlyn
