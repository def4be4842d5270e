/*
 * Sends waves of customers to free seats and passes served dishes on to them. StartWave draws the
 * orders and hands them to SendCustomers, the one routine that spawns. A seat moves from freeSeats
 * to reservedSeat, then to its customer, and comes back through ReleaseSeat when that customer
 * starts to leave. Customers go into activeCustomers when spawned or adopted and into the pool
 * after walking out.
 */
#include "play/customers/CustomerFactory.h"

#include <algorithm>

#include "engine/Host.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/RestaurantProgress.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "play/customers/CustomerController.h"
#include "play/customers/OrderFactory.h"
#include "play/customers/SeatController.h"
#include "play/food/Food.h"
#include "play/food/ProductFactory.h"

namespace sizzlyn {
namespace {

constexpr int SECOND_DOOR_PERCENT = 51;
constexpr double SEAT_POLL_SECONDS = 1;
/// A wave that brings nobody holds up the next one this long, so that it is not drawn again in every frame.
constexpr double EMPTY_WAVE_SECONDS = 5;

const LevelData& CurrentLevel() {
    return *LevelDataController::instance->currentLevel;
}

// Types count from 1 and the array from 0, so dishes of type 1 land in slot 0.
std::vector<std::vector<int>> DrawOrders(bool isTut) {
    OrderFactory::DishesByType dishes;
    for (int type = 1; type <= OrderFactory::DISH_TYPES; ++type)
        dishes[type - 1] = ProductFactory::instance->GetProductByType(type);

    const LevelData& level = CurrentLevel();
    const WaveText wave = WaveText::Of(level, level.Column(), CurrentProgress().GetHighestLevel(level.chapter), isTut);
    return OrderFactory(wave, std::move(dishes), Rng()).orders;
}

}  // namespace

void CustomerFactory::OnCreate() {
    // The seats are listed as free only if this object gets to be the instance.
    if (ClaimInstance(Lifetime::Scene)) freeSeats = seats;
}

bool CustomerFactory::CheckFood(int foodId) const {
    return std::ranges::any_of(activeCustomers, [foodId](const auto& customer) { return customer->CheckFood(foodId); });
}

// After sorting, the first match is the one with the least time. With 4 seconds left for one who
// did not order the dish, and 7 and 12 for two who did, the one with 7 gets it. If nobody wants
// it, nothing happens.
void CustomerFactory::ServeFood(Food& food) {
    SortByPatience();
    const auto taker =
        std::ranges::find_if(activeCustomers, [&](const auto& customer) { return customer->CheckFood(food.FoodId()); });
    if (taker != activeCustomers.end()) (*taker)->ServeFood(food);
}

CustomerController* CustomerFactory::GetCustomerHasShortestWaitime() {
    SortByPatience();
    // Customers on their way in or out are in the list too and may sort first, so the first one
    // waiting is sought.
    const auto first = std::ranges::find_if(activeCustomers, &CustomerController::IsWaiting);
    return first == activeCustomers.end() ? nullptr : first->Get();
}

// Reorders activeCustomers in place, so it must not be called while that list is being walked.
// Ties keep their order.
void CustomerFactory::SortByPatience() {
    std::ranges::stable_sort(activeCustomers, {}, &CustomerController::RemainTime);
}

void CustomerFactory::SpawnWave() {
    StartWave(std::nullopt);
}

void CustomerFactory::SpawnAdditionWave(int numberOfCustomer) {
    StartWave(numberOfCustomer);
}

void CustomerFactory::StartWave(std::optional<int> customerLimit) {
    StopWave();
    auto orders = DrawOrders(isTut);
    // The limit can shorten a wave but not lengthen it: 5 for a wave of 3 leaves 3, and a negative
    // number leaves none.
    if (customerLimit) orders.resize(std::clamp<std::ptrdiff_t>(*customerLimit, 0, std::ssize(orders)));
    // Set before the routine starts, because SpawnCustomer turns everyone away while it is false.
    isWorking = true;
    StartRoutine(SendCustomers(std::move(orders)));
}

Routine CustomerFactory::SendCustomers(std::vector<std::vector<int>> orders) {
    const auto interval = static_cast<float>(CurrentLevel().GetCustomerAppearInterval());
    const float speed = CurrentLevel().GetCustomerSpeed();
    if (orders.empty()) co_await Seconds(EMPTY_WAVE_SECONDS);

    for (std::vector<int>& order : orders) {
        while (freeSeats.empty()) co_await Seconds(SEAT_POLL_SECONDS);
        // Held in a member and not in a local, so that StopWave can give the seat back if it ends
        // the routine during the wait below.
        reservedSeat = Rng().Pick(freeSeats);
        std::erase(freeSeats, reservedSeat.Get());

        const int entrance = Rng().Range(0, 100) < SECOND_DOOR_PERCENT ? 1 : 0;
        const float moveTime =
            CalculateCustomerMoveTime(spawnPos[entrance]->Position(), reservedSeat->Position(), speed);
        // The walk is taken out of the interval. With an interval of 5 and a walk of 2 seconds,
        // the customer sets off after 3 and the loop goes on 2 later; with a walk of 8 it sets off
        // at once and the loop goes on after 5. The pause after spawning is at least 1 second.
        if (moveTime < interval) co_await Seconds(interval - moveTime);

        SpawnCustomer(*spawnPos[entrance], *spawnPos[1 - entrance], *reservedSeat, std::move(order));
        // The seat now belongs to the customer. Kept here, it would be freed by StopWave while
        // occupied.
        reservedSeat = nullptr;
        co_await Seconds(std::max(std::min(interval, moveTime), 1.0f));
    }
    isWorking = false;
}

void CustomerFactory::StopWave() {
    StopAllRoutines();
    isWorking = false;
    if (SeatController* seat = std::exchange(reservedSeat, nullptr)) ReleaseSeat(*seat);
}

// The list is moved out first, which makes the loop independent of DisposeCustomer, and CheckFood
// finds nobody from then on. The customers still walk out and reach the pool on their own.
void CustomerFactory::StopSpawn() {
    StopWave();
    const auto customers = std::exchange(activeCustomers, {});
    for (auto customer = customers.rbegin(); customer != customers.rend(); ++customer) (*customer)->StopCustomer();
}

// Does nothing unless a wave is running. A pooled customer is reused only if it has the chosen
// look; otherwise a new one is built.
void CustomerFactory::SpawnCustomer(Object& door, Object& exitPos, SeatController& seat, std::vector<int> productIds) {
    if (!isWorking) return;

    const CustomerPrefab& look = PickLook();
    CustomerController* customer =
        customersPool.Take([&](const CustomerController& pooled) { return pooled.customerId == look.customerId; });
    if (!customer) customer = &look.build.Instantiate(Owner());
    activeCustomers.emplace_back(customer);
    customer->Init(door, exitPos, seat, std::move(productIds), isPuddingActive);
}

// Prefers looks that nobody in the room has, and draws from all of them once each is present.
const CustomerPrefab& CustomerFactory::PickLook() const {
    std::vector<const CustomerPrefab*> unseen;
    for (const CustomerPrefab& look : customerPrefabs)
        if (std::ranges::count(activeCustomers, look.customerId, &CustomerController::customerId) == 0)
            unseen.push_back(&look);
    return unseen.empty() ? Rng().Pick(customerPrefabs) : *Rng().Pick(unseen);
}

float CustomerFactory::CalculateCustomerMoveTime(Vec3 from, Vec3 to, float speed) {
    return glm::distance(from, to) / speed;
}

// Takes the seat off the free list, so that no wave sends a second customer to it.
void CustomerFactory::Adopt(CustomerController& customer, SeatController& seat) {
    activeCustomers.emplace_back(customer);
    std::erase(freeSeats, &seat);
}

// Refuses a seat that is already listed, since a double entry could be given to two customers.
void CustomerFactory::ReleaseSeat(SeatController& seat) {
    if (std::ranges::count(freeSeats, &seat, &Ref<SeatController>::Get) == 0) freeSeats.emplace_back(seat);
}

void CustomerFactory::DisposeCustomer(CustomerController& customer) {
    std::erase(activeCustomers, &customer);
    customersPool.Return(customer);
}

void CustomerFactory::OnPuddingActive() {
    isPuddingActive = true;
    // Allows the violation message to be sent once more.
    isViolate = false;
    for (CustomerController* customer : activeCustomers) customer->OnPuddingActive();
}

void CustomerFactory::OnPuddingDeactive() {
    isPuddingActive = false;
    for (CustomerController* customer : activeCustomers) customer->OnPuddingDeactive();
}

void CustomerFactory::SendMessageOnCondition3Violate(Vec3 position) {
    if (std::exchange(isViolate, true)) return;
    Vibrate();
    Broadcast(TavroMessageType::OnConditionViolate, {static_cast<int>(CurrentLevel().ConditionType()), position});
}

}  // namespace sizzlyn
