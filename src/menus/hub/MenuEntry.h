#pragma once

#include <array>
#include <string>

#include "engine/scene/Template.h"
#include "foundation/data/content/LevelId.h"
#include "foundation/ui/panels/UIView.h"

namespace sizzlyn {

class MainMenuController;
class MenuHint;
class RestaurantCollection;

/// What happens each time the main menu is entered: it commits a won level, and picks the one thing to show next.
class MenuEntry final : public Component {
public:
    /// The pointers at Play, in the first panel that the menu opens, and at the first restaurant.
    static constexpr int PLAY_BUTTON_TUTORIAL = 201;
    static constexpr int FIRST_VISIT_TUTORIAL = 202;

    Ref<MainMenuController> menu;
    Ref<MenuHint> hint;

    Template<UIView> loginPrompt;
    Template<UIView> loginRewardPanel;
    Template<UIView> accountAlert;
    Template<> dailyRewardPanel;
    Template<> truckTutorial;
    /// The attribution events for unlocking the second and the third restaurant.
    std::array<std::string, 2> unlockEventTokens;

    void DisplayMenuPanel() { StartRoutine(_DisplayMenuPanel()); }
    void DislayDailyReward();
    void DisplayDailyOffer();
    /// Opens the reward for signing in, if it is due.
    void ShowClaimLoginFB();

    /// The first `MenuTab` of the current restaurant with an upgrade that gold and rubies could pay for.
    static int GetDetailPanelIndex();

private:
    void OnStart() override;
    void OnDestroy() override;
    RestaurantCollection& Map() const;
    void ScrollToRestaurant();
    Routine Enter();
    void TrackUnlocks() const;

    Routine CollectLevelRewards();
    Routine FollowWin(LevelId level);
    void CommitWin(LevelId level);
    void OfferLogin();
    void ReportAccountChange();
    void Greet();
    void ReopenRestaurant();

    Routine _DisplayMenuPanel();
    bool ShowSomethingNew();
    void IntroduceTruck();
};

}  // namespace sizzlyn
