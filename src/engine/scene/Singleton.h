#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Gives a component class its static `instance`, which reads as empty once that component is gone:
/// `class UIController : public Component, public Singleton<UIController>`.
template <class T>
class Singleton {
public:
    static inline Ref<T> instance;

protected:
    enum class Lifetime { Scene, App };

    /// Makes this component the instance. When there is one already, it destroys its own object and answers false.
    bool ClaimInstance(Lifetime lifetime) {
        T& self = static_cast<T&>(*this);
        if (IsAlive(instance) && instance != &self) {
            self.DestroyObject();
            return false;
        }
        instance = self;
        if (lifetime == Lifetime::App) self.Owner().KeepAcrossScenes();
        return true;
    }

private:
    // Only `T` itself may derive from `Singleton<T>`.
    Singleton() = default;
    friend T;
};

}  // namespace sizzlyn
