#pragma once

#include <vector>

#include "scenes/kitchens/KitchenScene.h"
#include "scenes/tutorials/TutorPage.h"
#include "tutorials/walkthroughs/WalkThrough.h"

namespace sizzlyn {

/// A tutorial scene while it is being built: its restaurant, and the way from a dish to the stations that make it.
class Classroom {
public:
    /// Builds the restaurant, with its level held back.
    Classroom(Object& root, const KitchenPlan& plan);

    const KitchenScene scene;

    /// Adds the walk-through, whose order is that of `customer`.
    template <class T>
    T& Teach(CustomerController& customer) const {
        T& walkThrough = AddTutor<T>(root);
        Equip(walkThrough, customer);
        return walkThrough;
    }

    /// The same for a customer who is there from the start, and wants one dish.
    template <class T>
    T& Teach(const Recipe& dish) const {
        return Teach<T>(AddEarlyCustomer({.seat = FIRST_SEAT, .order = {DishId(dish)}}));
    }

    /// One who is a few steps from the seat as the scene opens.
    CustomerController& AddEarlyCustomer(const ScriptedCustomer& script) const;
    /// One who waits outside until the walk-through calls.
    CustomerController& AddSecondCustomer(const Recipe& dish) const;

    /// The bin or the dispenser of an ingredient.
    template <class T>
    T& BinOf(int ingredient) const {
        return scene.kitchen.Station(ingredient).Get<T>();
    }

    /// The slot in which an ingredient is cooked when all are free.
    Machine& MachineOf(int ingredient) const;
    /// The plates on which a dish is put together, the first to be used first.
    const BuiltStation& PlatesOf(const Recipe& dish) const;
    ServePlateController& PlateOf(const Recipe& dish) const { return *PlatesOf(dish).plates.at(0); }

    static constexpr int FIRST_SEAT = 1;

private:
    void Equip(WalkThrough& walkThrough, CustomerController& customer) const;

    Object& root;
};

}  // namespace sizzlyn
