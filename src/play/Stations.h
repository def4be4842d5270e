#pragma once

#include "platform/base/Math.h"

/// What level play knows of the kitchen. Its components implement these, and are found by type.
namespace sizzlyn {

class Food;

enum class MachineStates { Standby, Working, Completed, Burned };

/// Something in the kitchen that the hint hand can point at.
class IStation {
public:
    virtual ~IStation() = default;
    /// A world position at which a tap reaches it.
    virtual Vec3 TapPosition() const = 0;
};

class IMachine : public IStation {
public:
    /// The dish or base ingredient that it makes.
    virtual int FoodId() const = 0;
    virtual MachineStates State() const = 0;
    /// Seconds until the food is cooked or, once it is, until it burns.
    virtual float TimeRemain() const = 0;
    /// The second chance: burned food goes back to cooking.
    virtual void BackToWorkingStatus() = 0;
};

class IServePlate : public IStation {
public:
    /// Null while it is empty.
    virtual Food* HeldFood() const = 0;
};

/// A bin whose ingredient goes on a plate's dish.
class ITopping : public IStation {
public:
    virtual int FoodId() const = 0;
};

/// A bin whose ingredient goes into a machine.
class IIngredientHolder : public IStation {
public:
    virtual int FoodId() const = 0;
};

class ITrashBin {
public:
    virtual ~ITrashBin() = default;
    virtual void TossTrash(int foodId) = 0;
    /// Dishes marked `isApplePie` go to such a bin, all others to an ordinary one.
    virtual bool IsApplePieBin() const = 0;
};

}  // namespace sizzlyn
