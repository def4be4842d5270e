#pragma once

namespace sizzlyn {

class Object;

/// Adds the bus and the managers of sound, scenes and popups, each on an object of its own that outlives the scene.
void AddUiManagers(Object& parent);

}  // namespace sizzlyn
