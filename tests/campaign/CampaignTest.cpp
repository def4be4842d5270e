#include "foundation/data/content/TutorialScene.h"
#include "tests/support/Journey.h"
#include "tools/dev/campaign/CampaignRun.h"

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

    const std::pair<const char*, int> LESSONS[] = {
        {"PlayBtnTutorialPanel::OnClick", 1},      {"UpgradeTutorial::OnClickUpgrade", 2},
        {"MysteryBoxTutorialPanel::OnClick", 1},   {"TruckTutorial::OnClick", 1},
        {"Level6_2TutorialPanel::OnClickPlay", 1},
    };
    auto taps = campaign.Total().taps;
    for (const auto& [action, times] : LESSONS) EXPECT_EQ(taps[action], times) << action;
}

TEST_F(CampaignTest, TheCafeCanBeLeftAndTakenUpAgainAnywhere) {
    CampaignRun campaign(game, {.restartPercent = 6});
    campaign.Complete(1);

    EXPECT_GT(campaign.Total().restarts, 10);
    game.Restart();
    DataController::instance->LoadLocalData();
    EXPECT_EQ(DataController::instance->GetTotalKeyGranted(), 20);
}

}  // namespace
}  // namespace sizzlyn
