#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Find.h"
#include "tests/kitchen/KitchenTest.h"

namespace sizzlyn {
namespace {

/// The final classes that the kitchen's headers declare, so that a new one is asked for without being listed here.
std::set<std::string> FinalKitchenClasses() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SIZZLYN_KITCHEN_DIR)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream header(entry.path());
        for (std::string line; std::getline(header, line);) {
            std::string keyword, name, specifier;
            std::istringstream(line) >> keyword >> name >> specifier;
            if (keyword == "class" && specifier == "final") names.insert(name);
        }
    }
    return names;
}

using RestaurantScenes = KitchenTest;

TEST_F(RestaurantScenes, HaveAHomeForEveryMachinePlateBinAndLayout) {
    std::set<std::string> homeless = FinalKitchenClasses();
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
