/*
 * Checks how energy grows back with wall clock time, how unlimited energy hides it, and what a
 * player with none can do. The tests write the units and their time stamp into the saved data and
 * then load the menu, since entering it is what settles the time away.
 */
#include "menus/hub/MainMenuController.h"
#include "progression/energy/EnergyController.h"
#include "progression/energy/EnergyPanelController.h"
#include "shop/window/ShopController.h"
#include "tests/progression/ProgressionTest.h"

namespace sizzlyn {
namespace {

class Energy : public ProgressionTest {
protected:
    Energy() : ProgressionTest(4) {}

    void EnterWith(int units, double secondsSinceStamp) {
        Data().SetEnergy(units);
        Data().SetEnergyTimeStamp(WallClock::Now() - secondsSinceStamp);
        game.LoadScene("MainMenu");
    }

    std::string Timer() const { return TextAt("Energy/Text"); }
};

TEST_F(Energy, CatchesUpInWholeUnitsWhenTheMenuIsEntered) {
    // A unit takes 1800 seconds and the store holds 5. After 3599 seconds one unit is added and
    // the timer starts again at 30:00, so the rest is dropped. A stamp about an hour in the future
    // takes two units away: 3 becomes 1. The 0.1 added below keeps the elapsed time clear of whole
    // seconds.
    const struct {
        int before, seconds, after;
        std::string_view timer;
    } cases[] = {{2, 3599, 3, "30:00"},
                 {2, 600, 2, "19:59"},
                 {0, 2 * HOUR, 4, "30:00"},
                 {0, 10 * HOUR, 5, "Full"},
                 {3, -HOUR - 1, 1, "30:00"}};
    for (const auto& [before, seconds, after, timer] : cases) {
        SCOPED_TRACE(seconds);
        EnterWith(before, seconds + 0.1);
        EXPECT_EQ(Data().Energy(), after);
        EXPECT_EQ(Timer(), timer);
    }
}

TEST_F(Energy, RegeneratesUnderUnlimitedTimeWhichRunsOutOnTheSecond) {
    Data().AddUnlimitedEnergy(1);
    // The next unit is due in 30 seconds and the unlimited minute ends after 60. The unit
    // therefore arrives while the count is hidden, and shows as 2 once the minute is over.
    EnterWith(1, 1770);
    game.Advance(40.5);
    EXPECT_NEAR(Data().UnlimitedEnergyDuration(), 20, 1);
    EXPECT_FALSE(Shows("Energy/Icon/Count"));

    game.Advance(21);
    EXPECT_FALSE(Data().IsUnlimitedEnergy());
    EXPECT_EQ(TextAt("Energy/Icon/Count"), "2");
}

TEST_F(Energy, ARefillTakesFortyRubiesAndSendsAPoorerPlayerToTheShop) {
    EnterWith(0, 0);
    Data().SetRuby(39);
    game.TapAction("EnergyController::OpenBuyEnergyPanel");
    game.TapAction("EnergyPanelController::OnClickBuyEnergy");
    game.Advance(1);
    EXPECT_TRUE(Find<ShopController>()->rubyPanelContainer->IsActive());
    EXPECT_EQ(Data().Energy(), 0);

    game.Back();
    Data().SetRuby(40);
    game.TapAction("EnergyPanelController::OnClickBuyEnergy");
    game.Advance(1);
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_EQ(TextAt("Energy/Icon/Count"), "5");
    EXPECT_FALSE(Find<EnergyPanelController>());
}

TEST_F(Energy, PlayWithoutAnyOffersAVideoForOneUnit) {
    EnterWith(0, 0);
    game.Advance(2);
    Find<MainMenuController>()->OnSelectRestaurant(1);
    game.Advance(2);
    game.TapAction("LevelSelectorController::OnClickPlay");
    game.TapAction("EnergyPanelController::OnClickShowVideo");
    WatchVideo(game);
    game.Advance(1);
    EXPECT_EQ(Data().Energy(), 1);
}

}  // namespace

}  // namespace sizzlyn
