#pragma once

namespace sizzlyn {

class Object;

/// Adds the managers of the content and the saves, each on an object of its own that outlives the scene.
void AddDataManagers(Object& parent);

}  // namespace sizzlyn
