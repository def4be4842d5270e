/*
 * Runs a tutorial as a chain of coroutines while the level waits. Run awaits the subclass's Steps;
 * a step lets the game run for a while, passes its page to Ask, which stops the clock until the
 * tap, and then calls the kitchen piece itself. ShowOrder, UnloadWith and Serve also use WaitFor
 * to give a late kitchen some more time. The steps share the customer field, which Ask reads for
 * each page, so it has to change before the new customer's order is shown.
 */
#include "tutorials/walkthroughs/WalkThrough.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/Find.h"
#include "foundation/data/content/ItemType.h"
#include "kitchen/fillers/DrinkMachines.h"
#include "platform/base/Log.h"
#include "play/customers/CustomerController.h"
#include "play/customers/SeatController.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

constexpr double INSTANT_COOK_WAIT = 0.2;

/// Waits out the time, and a little longer if the kitchen is behind: at a low frame rate each of its stages ends late.
Routine WaitFor(double seconds, std::function<bool()> isReady) {
    constexpr double LONGEST_DELAY = 0.5;

    // The time is waited out in full even if the kitchen is ready early, and the limit starts only
    // after it. A wait of 1 s thus ends after 1 to about 1.5 s, and a condition that is never met
    // cannot hold up the level.
    co_await Seconds(seconds);
    const Deadline limit = Deadline::In(LONGEST_DELAY, TimeBase::Game);
    co_await Until([&] { return isReady() || limit.HasPassed(); });
}

}  // namespace

void WalkThrough::OnCreate() {
    AllowBackKey(false);
    StartRoutine(Run());
}

// Success and failure share the ending after the try block. DestroyObject comes last, since
// OnLevelStarted still needs the object.
Routine WalkThrough::Run() {
    try {
        co_await Steps();
    } catch (const std::exception& failure) {
        // Whatever it was about to show, the level is the player's from here on.
        Log::Error("The walk-through {} cannot go on, and the level starts without it: {}", TypeName(typeid(*this)),
                   failure.what());
    }
    Ref<GameController>(Find<GameController>())->ManualStartGameLoop();
    OnLevelStarted();
    DestroyObject();
}

Routine WalkThrough::Ask(std::string_view name, Remark remark) {
    // Something else may have frozen the game in this very frame, and has its turn first.
    co_await Until([] { return Time::Scale() != 0; });

    // A popup that came between two steps has freed it.
    AllowBackKey(false);
    // Added to the areas that the remark already has, so the target named by Task stays in sight
    // too.
    if (customer) remark.keepsInSight.areas.push_back(AreaOf(*customer));

    // The flag lives in the coroutine's frame, which lasts through the await below, so the
    // button's callback can hold it by reference.
    bool isTapped = false;
    Time::SetScale(0);
    Show(remark, {fmt::format("{}::{}", TypeName(typeid(*this)), name), Guard([&isTapped] { isTapped = true; })});
    co_await Until([&isTapped] { return isTapped; });

    HidePage();
    Time::SetScale(1);
}

// The name is only a view and is read after the wait, so its characters must outlive the step, as
// those of a string literal do. The remark is built by the caller, before the wait begins.
Routine WalkThrough::Say(std::string_view name, double wait, Remark remark) {
    co_await Seconds(wait);
    co_await Ask(name, std::move(remark));
}

Routine WalkThrough::ShowOrder(std::string_view name, double wait, std::string_view text) {
    // A step whose station is gone goes on at once, to fail where it reads it.
    co_await WaitFor(wait, [this] { return !customer || customer->IsWaiting(); });
    co_await Ask(name, {.kind = Remark::Kind::Note,
                        .text = text,
                        .area = AreaOf(*customer->seatTarget->orderBoard),
                        .keepsInSight = {.customers = true, .order = customer}});
}

Routine WalkThrough::ShowNextOrder(std::string_view name, double wait, Ref<CustomerController> next) {
    // Set before ShowOrder, which reads the order board from it; the wait then counts from the
    // moment the new customer is switched on.
    customer = next;
    customer->Owner().SetActive(true);
    co_await ShowOrder(name, wait, "tut_next_order");
}

Routine WalkThrough::Load(std::string_view name, double wait, Ref<BaseBin> bin, Ref<const KitchenPiece> into) {
    co_await Say(name, wait, Task("tut_load", bin->id, *bin, *into));
    bin->AddIngredient();
}

Routine WalkThrough::Start(std::string_view name, double wait, Ref<Machine> machine, Ref<const KitchenPiece> into) {
    // The cast gives null for any other kind of machine. Only the text depends on it:
    // FillIngredent is called either way.
    const bool startsItself = dynamic_cast<const DrinkMachine*>(machine.Get());
    co_await Say(name, wait, Task(startsItself ? "tut_refill" : "tut_start", machine->id, *machine, *into));
    machine->FillIngredent();
}

Routine WalkThrough::Dispense(std::string_view name, double wait, Ref<Machine> dispenser,
                              Ref<const KitchenPiece> into) {
    co_await Say(name, wait, Task("tut_dispense", dispenser->foodId, *dispenser, *into));
    dispenser->ServeFood();
}

Routine WalkThrough::Unload(std::string_view name, double wait, Ref<Machine> machine, Ref<const KitchenPiece> into) {
    co_await UnloadWith(name, wait, machine, Task("tut_unload", machine->id, *machine, *into));
}

Routine WalkThrough::ServeFrom(std::string_view name, double wait, Ref<Machine> machine) {
    co_await UnloadWith(name, wait, machine,
                        {.text = "tut_serve_from_machine",
                         .subject = nameKeyOf(machine->id),
                         .area = AreaOf(*machine),
                         .keepsInSight = {.customers = true}});
}

// Unload and ServeFrom differ only in their remark. A machine still at work when the extra time
// runs out gets its page all the same.
Routine WalkThrough::UnloadWith(std::string_view name, double wait, Ref<Machine> machine, Remark remark) {
    co_await WaitFor(wait, [machine] { return !machine || machine->State() != MachineStates::Working; });
    co_await Ask(name, std::move(remark));
    machine->ServeFood();
}

Routine WalkThrough::Top(std::string_view name, double wait, Ref<Topping> bin, Ref<const KitchenPiece> into) {
    co_await Say(name, wait, Task("tut_topping", bin->foodId, *bin, *into));
    bin->AddIngredient();
}

Routine WalkThrough::Serve(std::string_view name, double wait, Ref<ServePlateController> plate, std::string_view text) {
    co_await WaitFor(wait, [plate] { return !plate || plate->HeldFood() != nullptr; });
    co_await Ask(name, {.text = text, .area = AreaOf(*plate), .keepsInSight = {.customers = true}});
    plate->ServeFood();
}

// An empty nameKeyOf throws std::bad_function_call here, which Run catches like any other failure
// of a step.
Remark WalkThrough::Task(std::string_view text, int id, const KitchenPiece& piece, const KitchenPiece& into) const {
    return {.text = text, .subject = nameKeyOf(id), .area = AreaOf(piece), .keepsInSight = {.areas = {AreaOf(into)}}};
}

bool WalkThrough::HasInstantCook() {
    return Equipment::HasBooster(ItemType::Instant_Cook);
}

// With 5 s of work and a margin of 0.1 the wait is 5.1 s; under instant cook it is 0.2 s, whatever
// the margin.
double WalkThrough::CookWait(int machineId, double margin) {
    return HasInstantCook() ? INSTANT_COOK_WAIT : Equipment::WorkTime(machineId) + margin;
}

}  // namespace sizzlyn
