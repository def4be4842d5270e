/*
 * Plays the first restaurant through by an automatic player and checks what is left in the
 * player's data. One run goes straight through and counts the taps on lessons, and another is
 * broken up by restarts. The last test leaves the campaign aside and lets the menu bot answer a
 * single flash sale, recording its taps.
 */
#include <gmock/gmock.h>

#include "engine/scene/Find.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/TutorialScene.h"
#include "progression/truck/IceCreamController.h"
#include "shop/offers/FlashSaleController.h"
#include "shop/offers/FlashSalePanelController.h"
#include "tests/support/Journey.h"
#include "tools/dev/campaign/CampaignRun.h"
#include "tools/dev/campaign/MenuBot.h"
#include "tools/driver/Shopping.h"

namespace sizzlyn {
namespace {

using CampaignTest = Journey;

TEST_F(CampaignTest, ANewPlayerIsLedThroughEveryLessonOfTheCafe) {
    CampaignRun campaign(game);
    campaign.Complete(1);

    DataController& data = *DataController::instance;
    EXPECT_EQ(data.GetTotalKeyGranted(), 20);
    EXPECT_TRUE(data.IsUnlimitedEnergy()) << "the restaurant's reward";
    for (const int level : {1, 8, 10, 13})
        EXPECT_TRUE(data.IsTutorialCompleted(TutorialScene::Of({1, level})->TutorialId())) << level;
    // The ice cream of the tenth level's lesson comes out of the batch that the truck's own lesson claimed.
    EXPECT_EQ(data.GetItemQuantity(ItemType::IceCream), IceCreamController::ICECREAM_AMOUNT_MILESTONE[0] - 1);

    const std::pair<const char*, int> LESSONS[] = {
        {"PlayBtnTutorialPanel::OnClick", 1},      {"UpgradeTutorial::OnClickUpgrade", 2},
        {"MysteryBoxTutorialPanel::OnClick", 1},   {"TruckTutorial::OnClick", 1},
        {"Level6_2TutorialPanel::OnClickPlay", 1},
    };
    // A copy, so that looking up an action by [] leaves the campaign's own totals alone.
    auto taps = campaign.Total().taps;
    for (const auto& [action, times] : LESSONS) EXPECT_EQ(taps[action], times) << action;
}

TEST_F(CampaignTest, TheCafeCanBeLeftAndTakenUpAgainAnywhere) {
    CampaignRun campaign(game, {.restartPercent = 6});
    campaign.Complete(1);

    // Without these two checks the test would also pass if hardly any restart or checked load had
    // taken place.
    EXPECT_GT(campaign.Total().restarts, 10);
    EXPECT_GT(campaign.CheckedLoads(), 10);
    // The keys are read after one more restart and a load, so they have to come from what was
    // saved. The instance is fetched anew rather than held across the restart.
    game.Restart();
    DataController::instance->LoadLocalData();
    EXPECT_EQ(DataController::instance->GetTotalKeyGranted(), 20);
}

TEST_F(CampaignTest, AFlashSaleIsLetGoAndNotLookedAtAgain) {
    LoadPlayer(20);
    VisitMenu(game);
    Find<FlashSaleController>()->DisplayFlashSale(ItemType::Double_Coin);
    game.Advance(1);

    Finger finger(game);
    MenuBot bot(game, finger);
    std::vector<std::string> taps;
    finger.onTap = [&](const std::string& action) { taps.push_back(action); };
    // Two answers are expected. The bound of four leaves room for a sale that is opened again to
    // show up as extra taps, and still ends the loop if the panel never closes.
    for (int answers = 0; answers < 4 && Find<FlashSalePanelController>(); ++answers) {
        ASSERT_TRUE(bot.AnswerPopup());
        game.Advance(1);
    }
    EXPECT_EQ(Find<FlashSalePanelController>(), nullptr);
    EXPECT_THAT(taps,
                testing::ElementsAre("FlashSalePanelController::OnShowQuitPanel", "FlashSalePanelController::OnHide"));
}

}  // namespace
}  // namespace sizzlyn
