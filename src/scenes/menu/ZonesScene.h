#pragma once

namespace sizzlyn {

class Object;

/// The carousel of islands from which the player picks a zone.
void BuildZonesScene(Object& root);

}  // namespace sizzlyn
