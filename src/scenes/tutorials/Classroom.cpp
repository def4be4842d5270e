/*
 * Sets up a tutorial's restaurant and finds the stations, machines and plates that a dish passes
 * through. Lessons first add a customer, then a walk-through through Teach, which calls Equip, and
 * then fill its fields from the lookups here.
 */
#include "scenes/tutorials/Classroom.h"

#include <cmath>

#include "play/customers/CustomerController.h"
#include "play/customers/SeatController.h"
#include "play/effects/ComboBarController.h"
#include "play/level/GameController.h"
#include "scenes/kit/Style.h"
#include "scenes/kitchens/Method.h"

namespace sizzlyn {

Classroom::Classroom(Object& root, const KitchenPlan& plan)
    : scene(BuildKitchen(root, plan, {.isTut = true})), root(root) {
    scene.level.game.comboBar->isTut = true;
}

CustomerController& Classroom::AddEarlyCustomer(const ScriptedCustomer& script) const {
    // Near enough to have ordered within a second.
    constexpr float LAST_STEPS = 1;

    CustomerController& customer = AddScriptedCustomer(scene.level, script);
    const Vec3 seat = customer.seatTarget->Position();
    // Starts one unit further from the middle than the seat: a seat at x = -3 gives -4, one at 2
    // gives 3. The place is set before the customer is switched on.
    customer.Owner().SetPosition(seat + Vec3(std::copysign(LAST_STEPS, seat.x), 0, 0));
    customer.Owner().SetActive(true);
    return customer;
}

CustomerController& Classroom::AddSecondCustomer(const Recipe& dish) const {
    constexpr int SEAT_BY_THE_DOOR = 3, LOOK = 103;
    return AddScriptedCustomer(scene.level, {.seat = SEAT_BY_THE_DOOR, .order = {DishId(dish)}, .look = LOOK});
}

// Goes by the station that the plan names as the ingredient's source, whereas BinOf takes the
// station under the ingredient's own id. Throws if that station has no machine.
Machine& Classroom::MachineOf(int ingredient) const {
    return *scene.kitchen.Station(scene.kitchen.plan.SourceOf(ingredient).Id()).machines.at(0);
}

// The first ingredient alone decides the plates, so the dish must not be empty.
const BuiltStation& Classroom::PlatesOf(const Recipe& dish) const {
    return scene.kitchen.Station(HolderOf(scene.kitchen.plan, dish.front()).id);
}

void Classroom::Equip(WalkThrough& walkThrough, CustomerController& customer) const {
    walkThrough.customer = customer;
    walkThrough.nameKeyOf = [&plan = scene.kitchen.plan](int id) { return plan.NameKey(id); };
    // A stray tap between two steps could spoil the dish. The pause button stays within reach.
    AddTapShield(walkThrough.Owner(), Kit::Layer::CANVAS - 1);
    PrepareTutorPages(walkThrough.Owner());
}

}  // namespace sizzlyn
