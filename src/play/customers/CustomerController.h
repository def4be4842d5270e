#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace sizzlyn {

class CustomerAnimationController;
class Food;
class GameController;
class Product;
class SeatController;

/// One customer: walks to a seat, orders, waits with a patience that runs down, pays for what is served and walks out.
class CustomerController final : public Component {
public:
    /// The look.
    int customerId = 100;
    Ref<CustomerAnimationController> animationController;
    Template<> puddingEffectPrefab;

    /// Placed by a walk-through, which sets the fields below. It comes in when its object is first switched on.
    bool isTut = false;
    /// The share of full patience that it sits down with.
    float waitTimePercent = 1;
    Ref<SeatController> seatTarget;
    Ref<Object> exitTarget;
    /// The dishes still to be served.
    std::vector<int> foodOrders;

    /// Sends a new or a pooled customer in from a door.
    void Init(const Object& spawnPos, Object& exitPos, SeatController& target, std::vector<int> foods,
              bool isPuddingActive);

    bool IsWaiting() const { return isWaiting; }
    /// Seconds of patience left, and when it is full.
    float RemainTime() const { return remainTime; }
    float WaitTime() const { return waitTime; }
    /// The icons on the seat's board.
    const std::vector<Ref<Product>>& ActiveProducts() const { return activeProducts; }

    bool CheckFood(int foodId) const;
    void ServeFood(const Food& food);
    /// Sends it home, whatever it was doing.
    void StopCustomer();

    void ResetStatusCustomer() { remainTime = waitTime; }
    void OnPuddingActive();
    void OnPuddingDeactive();
    void OnIceCreamActive();
    void OnUseSecondChance();

private:
    void OnStart() override;
    void Enter(float patience, float walkingSpeed);

    Routine Live();
    Routine TakeSeat();
    void ShowOrder();
    Routine WaitForFood();
    void ShowPatience();
    void GiveHeart();
    Routine Serve(int foodId, int value, Vec3 from);
    Routine Receive(Ref<Product> icon, Vec3 from);
    void CloseUpOrder() const;
    void Pay(int value) const;
    Routine Leave();
    void ReportUnserved() const;
    Routine MoveToTarget(Vec3 target);

    float Patience() const { return remainTime / waitTime; }
    bool IsHeartLevel() const;

    Ref<GameController> gameController;
    std::vector<Ref<Product>> activeProducts;
    Ref<Object> puddingEffect;
    float speed = 2;
    float waitTime = 15;
    float remainTime = 0;
    bool isWaiting = false;
    bool isLeaving = false;
    bool isUnderPuddingEffect = false;
    bool canUseIceCream = true;
};

}  // namespace sizzlyn
