/*
 * Builds the object tree of the five data managers: one named child of `parent` for each, holding
 * a single component. Each of them claims its app-wide instance in its own `OnCreate`, so nothing
 * has to be kept here.
 */
#include "foundation/data/DataManagers.h"

#include "foundation/data/DataController.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"

namespace sizzlyn {

void AddDataManagers(Object& parent) {
    parent.AddChild("FirebaseServiceController").Add<FirebaseServiceController>();
    parent.AddChild("LevelDataController").Add<LevelDataController>();
    parent.AddChild("PlayerClassifyController").Add<PlayerClassifyController>();
    parent.AddChild("DataController").Add<DataController>();
    parent.AddChild("EventDataController").Add<EventDataController>();
}

}  // namespace sizzlyn
