#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kitchen/bins/ToppingBins.h"
#include "kitchen/machine/Machine.h"
#include "tutorials/Tutor.h"

namespace sizzlyn {

class CustomerController;

/// Holds a level back, and takes the player through an order one tap at a time. A subclass only lists its steps; when
/// they are over the level starts and the walk-through is gone.
///
/// Every step lets the game run for `wait` seconds, freezes it behind a page until that is tapped, and then does what
/// the tap would have done in the kitchen. If that comes to nothing, it goes on regardless. `name` is that of the
/// page's button. A step that cannot be taken, since a piece that it speaks of is gone, ends the walk-through as if its
/// steps were over.
class WalkThrough : public Tutor {
public:
    /// Whose order is made.
    Ref<CustomerController> customer;
    /// The localization key of a machine or an ingredient.
    std::function<std::string(int id)> nameKeyOf;

protected:
    using Topping = ToppingBin<ServePlateController>;

    virtual Routine Steps() = 0;
    /// In the frame in which the level starts.
    virtual void OnLevelStarted() {}

    /// A step that leaves the kitchen alone. Every page keeps the customer whose order is made in sight; `into` is
    /// where the tap sends the food, which stays in sight as well. A step holds the kitchen's pieces by handle, never
    /// by reference, since it may be taken after one is gone.
    Routine Say(std::string_view name, double wait, Remark remark);
    Routine ShowOrder(std::string_view name, double wait, std::string_view text = "tut_order");
    /// Brings in another customer, whose order is made from then on.
    Routine ShowNextOrder(std::string_view name, double wait, Ref<CustomerController> next);
    Routine Load(std::string_view name, double wait, Ref<BaseBin> bin, Ref<const KitchenPiece> into);
    Routine Start(std::string_view name, double wait, Ref<Machine> machine, Ref<const KitchenPiece> into);
    Routine Dispense(std::string_view name, double wait, Ref<Machine> dispenser, Ref<const KitchenPiece> into);
    Routine Unload(std::string_view name, double wait, Ref<Machine> machine, Ref<const KitchenPiece> into);
    /// Unloads a machine that hands its dish to the customer.
    Routine ServeFrom(std::string_view name, double wait, Ref<Machine> machine);
    Routine Top(std::string_view name, double wait, Ref<Topping> bin, Ref<const KitchenPiece> into);
    Routine Serve(std::string_view name, double wait, Ref<ServePlateController> plate,
                  std::string_view text = "tut_serve");

    /// A page that asks for a tap on something, which is called by the name of that id.
    Remark Task(std::string_view text, int id, const KitchenPiece& piece, const KitchenPiece& into) const;

    static bool HasInstantCook();
    /// The wait for a cook that has just begun: a margin longer than it takes.
    static double CookWait(int machineId, double margin);

private:
    void OnCreate() final;
    Routine Run();
    Routine Ask(std::string_view name, Remark remark);
    Routine UnloadWith(std::string_view name, double wait, Ref<Machine> machine, Remark remark);
};

}  // namespace sizzlyn
