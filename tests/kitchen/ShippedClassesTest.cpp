#include <set>
#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Find.h"
#include "tests/kitchen/KitchenTest.h"
#include "tests/support/FinalClasses.h"

namespace sizzlyn {
namespace {

using RestaurantScenes = KitchenTest;

TEST_F(RestaurantScenes, HaveAHomeForEveryMachinePlateBinAndLayout) {
    std::set<std::string> homeless = FinalClassesIn(SIZZLYN_KITCHEN_DIR);
    ASSERT_TRUE(homeless.contains("BreadMachine"));
    // These are both base classes and used as they are.
    homeless.insert({"ServePlateController", "MultiMachineController", "MachineAnimationController"});

    for (const KitchenPlan& plan : AllKitchens()) {
        Open(plan, {});
        Advance(1);  // Dispensers lay their first dishes, which have components of their own.
        for (const Component* component : FindAll<Component>(Search::IncludeInactive))
            homeless.erase(TypeName(typeid(*component)));
    }
    EXPECT_EQ(homeless, std::set<std::string>());
}

}  // namespace
}  // namespace sizzlyn
