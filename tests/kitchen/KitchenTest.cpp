/*
 * Turns a kitchen plan into a loaded scene and drives it as a player would, with taps at window
 * positions and waits on the state of the game. Open comes first: it fills the scene that the
 * lookups, taps and orders then read. A listener added to the scene's root copies bus messages
 * into the fixture's list, which Heard filters by type.
 */
#include "tests/kitchen/KitchenTest.h"

#include <algorithm>

#include "engine/draw/Placement.h"
#include "engine/scene/SceneManager.h"
#include "foundation/ui/bus/MessageManager.h"
#include "play/customers/CustomerController.h"
#include "scenes/kitchens/Method.h"

namespace sizzlyn {
namespace {

class Listener final : public Component, public IMessageHandle {
public:
    explicit Listener(std::vector<Message>& heard) : heard(heard) {
        Subscribe(TavroMessageType::OnFoodBurned, *this);
        Subscribe(TavroMessageType::OnConditionViolate, *this);
    }

    void Handle(const Message& message) override { heard.push_back(message); }

private:
    std::vector<Message>& heard;
};

// Ingredients and upgradable stations get the same upgrade level, so one number sets the whole
// kitchen. Stations that cannot be upgraded get no machine row.
RestaurantData RecordOf(const KitchenPlan& plan, int upgrades) {
    RestaurantData record = SampleRestaurant(plan.chapter);
    for (const IngredientPlan& ingredient : plan.ingredients) {
        IngredientData& row = record.ingredients.emplace_back(SampleIngredient(ingredient.id));
        row.level = upgrades;
        row.unlock = ingredient.unlock;
    }
    for (const StationPlan& station : plan.stations) {
        if (!station.IsUpgradable()) continue;
        MachineData& row = record.machines.emplace_back(SampleMachine(station.id));
        row.level = upgrades;
        row.unlock = plan.UnlockLevel(station);
        row.machineCounts = {station.Count(1), station.Count(2), station.Count(3)};
        row.workTimes.assign(station.workTimes.begin(), station.workTimes.end());
    }
    return record;
}

}  // namespace

void KitchenTest::Open(const KitchenPlan& given, const Setting& setting) {
    // The plan given may be a temporary, as in the overload that takes a machine kind. The deque
    // keeps a copy, and adding at a deque's end leaves references to its earlier elements valid,
    // so builders registered before still point at live plans.
    const KitchenPlan& plan = plans.emplace_back(given);
    LevelData level = SampleLevel(plan.chapter, setting.level ? setting.level : plan.levels);
    level.conditionType.assign(LevelData::COLUMNS, setting.condition);
    UseRestaurant(RecordOf(plan, setting.upgrades));
    EnterLevel(level);
    SetTier(setting.tier);
    Levels().items = setting.boosters;
    heard.clear();
    seatsTaken = 0;

    // The count grows with each Open, giving Kitchen1, then Kitchen2, so a test that opens several
    // kitchens registers each under a new name.
    const std::string name = "Kitchen" + std::to_string(plans.size());
    Scenes().Register(name, [this, &plan](Object& root) {
        scene.emplace(BuildKitchen(root, plan, {.isTut = true}));
        root.Add<Listener>(heard);
    });
    Scenes().Load(name);
    Step(2);
}

const std::vector<Ref<ServePlateController>>& KitchenTest::Plates() const {
    const BuiltStation& machine = Station(Sample::MACHINE);
    return machine.plates.empty() ? Station(Sample::PLATES).plates : machine.plates;
}

std::vector<int> KitchenTest::Dishes() const {
    const KitchenPlan& plan = scene->kitchen.plan;
    std::vector<int> dishes;
    // The holder of the first recipe's first ingredient decides whose plates are read, so the plan
    // needs a first recipe that is not empty.
    for (const auto& spot : Station(HolderOf(plan, plan.recipes.front().front()).id).PlatesInUse())
        dishes.push_back(spot.dish);
    return dishes;
}

void KitchenTest::TapAt(Vec3 position) {
    Tap(Placement::OfWorld().toWindow.Apply(Vec2(position)));
}

void KitchenTest::Order(const std::vector<int>& dishes) {
    Ref<CustomerController> customer;
    // Seats are handed out from 0 in the order of the calls, and Open starts the count again.
    BuildWhole([&] { customer = AddScriptedCustomer(scene->level, {.seat = seatsTaken++, .order = dishes}); });
    customer->Owner().SetActive(true);
    ASSERT_TRUE(AdvanceUntil([&] { return customer->IsWaiting(); }));
    customer->OnPuddingActive();
}

void KitchenTest::Cook() {
    const StationPlan& feeder = *scene->kitchen.plan.FeedersOf(*Station(Sample::MACHINE).plan).front();
    // Assembly plates pass on a dish that was put together on them, so the first plate must hold
    // something before it is tapped. Any other feeder is tapped at once.
    if (feeder.Role() == StationRole::AssemblyPlates) {
        ASSERT_TRUE(AdvanceUntil([&] { return Dishes().front() != 0; }));
        TapAt(Station(feeder.id).PlatesInUse().front().position);
    } else {
        TapStation(feeder.Id());
    }
    ASSERT_TRUE(AdvanceUntil([&] { return MachineAt().State() == MachineStates::Completed; }));
}

std::vector<Message> KitchenTest::Heard(TavroMessageType type) const {
    std::vector<Message> messages = heard;
    std::erase_if(messages, [&](const Message& message) { return message.type != type; });
    return messages;
}

}  // namespace sizzlyn
