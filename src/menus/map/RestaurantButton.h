#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// One restaurant on the map.
class RestaurantButton final : public Component {
public:
    enum class Material { Unlocked, Locked };

    int resIndex = 1;
    Ref<Object> picture;
    Ref<Object> lock;
    /// Bobs over the newest restaurant that is open.
    Ref<Object> marker;

    void OnClick();
    void SetUpMaterial(Material material);
};

}  // namespace sizzlyn
