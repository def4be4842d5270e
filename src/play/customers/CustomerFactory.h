#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "play/Pool.h"

namespace sizzlyn {

class CustomerController;
class Food;
class SeatController;

/// One look of customer, and how one is built.
struct CustomerPrefab {
    int customerId = 0;
    Template<CustomerController> build;
};

/// Brings a level's customers to their seats, wave by wave, and hands each served dish to the one who needs it most.
class CustomerFactory final : public Component, public Singleton<CustomerFactory> {
public:
    std::vector<Ref<SeatController>> seats;
    /// The two doors.
    std::vector<Ref<Object>> spawnPos;
    std::vector<CustomerPrefab> customerPrefabs;
    /// A walk-through brings customers of its own, so its waves are shorter.
    bool isTut = false;

    // Serving

    /// Whether a waiting customer has ordered that dish.
    bool CheckFood(int foodId) const;
    /// Gives the dish to the customer with the least patience left who wants it. The caller then disposes of the dish.
    void ServeFood(Food& food);
    CustomerController* GetCustomerHasShortestWaitime();

    // Waves

    /// Whether a wave is still sending customers.
    bool IsWorking() const { return isWorking; }
    void SpawnWave();
    /// Ends the running wave, and sends the first customers of a fresh one.
    void SpawnAdditionWave(int numberOfCustomer);
    /// Ends the running wave, and sends everybody home.
    void StopSpawn();
    void SpawnCustomer(Object& door, Object& exitPos, SeatController& seat, std::vector<int> productIds);
    static float CalculateCustomerMoveTime(Vec3 from, Vec3 to, float speed);

    // The customers

    /// Everybody in the room, those walking in and out included.
    const std::vector<Ref<CustomerController>>& ActiveCustomers() const { return activeCustomers; }
    /// Takes in a customer whom a walk-through placed in the scene.
    void Adopt(CustomerController& customer, SeatController& seat);
    void ReleaseSeat(SeatController& seat);
    void DisposeCustomer(CustomerController& customer);

    void OnPuddingActive();
    void OnPuddingDeactive();
    /// Tells the bus, once, that somebody left unserved in a level that forbids it.
    void SendMessageOnCondition3Violate(Vec3 position);

private:
    void OnCreate() override;

    void StartWave(std::optional<int> customerLimit);
    Routine SendCustomers(std::vector<std::vector<int>> orders);
    void StopWave();
    const CustomerPrefab& PickLook() const;
    void SortByPatience();

    std::vector<Ref<SeatController>> freeSeats;
    /// Taken for the customer whom the running wave is about to send.
    Ref<SeatController> reservedSeat;
    std::vector<Ref<CustomerController>> activeCustomers;
    Pool<CustomerController> customersPool;
    bool isWorking = false;
    bool isViolate = false;
    bool isPuddingActive = false;
};

}  // namespace sizzlyn
