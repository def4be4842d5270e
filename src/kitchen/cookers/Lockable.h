#pragma once

#include "engine/draw/Image.h"

namespace sizzlyn {

/// A cooker that stays in the scene, under a lock, when the upgrade level does not put it in use.
struct Lockable {
    Ref<Image> locked;
    bool isUnlock = false;

    void SetInUse(bool isInUse) {
        isUnlock = isInUse;
        locked->Owner().SetActive(!isInUse);
    }
};

}  // namespace sizzlyn
