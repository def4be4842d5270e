#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/TutorialScene.h"
#include "tests/support/FinalClasses.h"
#include "tests/support/Journey.h"
#include "tools/driver/OpenLevel.h"
#include "tutorials/walkthroughs/WalkThrough.h"

namespace sizzlyn {
namespace {

using TutorialScenes = Journey;

TEST_F(TutorialScenes, HaveAHomeThatAPlayerReachesForEveryWalkThrough) {
    std::set<std::string> homeless = FinalClassesIn(SIZZLYN_WALKTHROUGH_DIR);
    ASSERT_TRUE(homeless.contains("FirstPlayTutorial"));
    // Both a base class and used as it is.
    homeless.insert("MachineTutorialController");

    DataController& data = *DataController::instance;
    data.LoadLocalData();
    for (const TutorialScene& scene : TutorialScene::All()) {
        OpenTutorial(game, scene.level);
        const auto walkThroughs = FindAll<WalkThrough>();
        ASSERT_EQ(walkThroughs.size(), 1U) << scene.sceneName;

        // Of two scenes that share an id, a player sees only the first.
        const WalkThrough& walkThrough = *walkThroughs.front();
        if (data.HasRestaurantTutorial(scene.TutorialId())) homeless.erase(TypeName(typeid(walkThrough)));
    }
    EXPECT_EQ(homeless, std::set<std::string>());
}

}  // namespace
}  // namespace sizzlyn
