/*
 * Runs one customer as a chain of coroutines: walk to the seat, show the order, count patience
 * down, walk out. Init and OnStart both go through Enter, which resets the state and starts Live.
 * Each served dish runs its own Serve routine beside Live, and the two meet in foodOrders,
 * activeProducts and remainTime: the waiting loop ends once the order is empty or the time is
 * gone. StopCustomer cuts all of these off and goes straight to Leave. Since Leave gives the seat
 * back first, it asks IsBoardOf before it touches the board.
 */
#include "play/customers/CustomerController.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Find.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/bus/MessageManager.h"
#include "play/boosters/IceCreamItem.h"
#include "play/customers/CustomerAnimationController.h"
#include "play/customers/CustomerFactory.h"
#include "play/customers/SeatController.h"
#include "play/effects/ComboBarController.h"
#include "play/effects/PropFactory.h"
#include "play/food/Food.h"
#include "play/food/FoodAnimatorController.h"
#include "play/food/ProductFactory.h"
#include "play/level/GameController.h"
#include "play/level/LevelBoard.h"

namespace sizzlyn {
namespace {

using Anim = CustomerAnimationController;

constexpr float TUTORIAL_SPEED = 2.75f;
constexpr float TUTORIAL_WAIT_TIME = 30;

/// Above this share of patience a finished order earns a heart; below it an ice cream is called for.
constexpr float HEART_PATIENCE = 0.5f;
/// The share of full patience that each dish gives back.
constexpr float TOP_UP = 0.2f;
/// In a new player's first levels patience stops here, so nobody walks out.
constexpr float PATIENCE_FLOOR = 0.1f;
constexpr int LAST_FORGIVING_LEVEL = 5;

// Measured along x alone, see MoveToTarget.
constexpr float ARRIVAL_DISTANCE = 0.1f;
/// Those who walk pass this far behind those who wait.
constexpr float AISLE_DEPTH = 0.5f;
constexpr float DISH_SPEED = 10;
constexpr float SHORTEST_DISH_FLIGHT = 0.15f, LONGEST_DISH_FLIGHT = 0.23f;

constexpr Vec3 HEAD{0, 2, 0};
constexpr Vec3 PURSE{0, 1, -1};
constexpr Vec3 ABOVE{0, 0.2f, -0.1f};

// Holds in chapter 1 for levels up to and including 5, and only while LevelState is 0.
bool HasPatienceFloor(const GameController& game) {
    return game.levelData->chapter == 1 && game.levelData->id <= LAST_FORGIVING_LEVEL && game.LevelState() == 0;
}

}  // namespace

// Seat, exit and order are stored before Enter, because the routine started there reads them. The
// share of patience goes back to 1, since a pooled customer may have been placed by a walk-through
// with another value.
void CustomerController::Init(const Object& spawnPos, Object& exitPos, SeatController& target, std::vector<int> foods,
                              bool isPuddingActive) {
    seatTarget = target;
    exitTarget = exitPos;
    foodOrders = std::move(foods);
    waitTimePercent = 1;
    Owner().SetPosition(spawnPos.Position());
    Owner().SetActive(true);

    const LevelData& level = *LevelDataController::instance->currentLevel;
    Enter(static_cast<float>(level.GetCustomerWaitTime()), level.GetCustomerSpeed());
    // Must follow Enter: it refills patience from waitTime, which Enter has just set.
    if (isPuddingActive) OnPuddingActive();
}

// Clearing isTut as it is read makes this entry happen once. A customer that came through Init has
// the flag unset and returns here, so it is neither started twice nor listed twice.
void CustomerController::OnStart() {
    if (!std::exchange(isTut, false)) return;
    Enter(TUTORIAL_WAIT_TIME, TUTORIAL_SPEED);
    CustomerFactory::instance->Adopt(*this, *seatTarget);
}

// Clears what an earlier use of a pooled customer left behind. The pudding state is not touched
// here; Leave ends it before the customer goes back to the pool.
void CustomerController::Enter(float patience, float walkingSpeed) {
    gameController = Find<GameController>();
    waitTime = patience;
    speed = walkingSpeed;
    activeProducts.clear();
    canUseIceCream = true;
    isLeaving = isWaiting = false;
    StartRoutine(Live());
}

Routine CustomerController::Live() {
    co_await TakeSeat();
    co_await WaitForFood();
    co_await Leave();
}

Routine CustomerController::TakeSeat() {
    // The walk begins a frame later, when Init or OnStart has finished its remaining steps.
    co_await NextFrame();
    // The look is turned by the side of the exit: an exit at x = -5 gives true, one at x = 5 gives
    // false.
    animationController->SetSkeletonState(exitTarget->Position().x < 0);
    animationController->PlayAnimation(Anim::MOVE);
    co_await MoveToTarget(seatTarget->Position());

    seatTarget->Welcome(*this, std::ssize(foodOrders), IsHeartLevel());
    animationController->PlayAnimation(Anim::IDLE);
    animationController->PlayAppearAudioClip();
    co_await Seconds(0.3);

    // A full patience of 30 seconds and a share of 0.5 leave 15 seconds, and the bar starts half
    // full.
    remainTime = waitTime * waitTimePercent;
    // From here on CheckFood can accept dishes; during the walk and the short pause above it
    // refuses them.
    isWaiting = true;
    ShowOrder();
}

// Works on a copy, so that indices and count stay fixed whatever the calls below do to foodOrders.
// Messages go out only after the loop, when the icons are in place. A dish without an anchor or
// icon is not announced but stays in foodOrders, so it can still be served.
void CustomerController::ShowOrder() {
    const std::vector<int> order = foodOrders;
    std::vector<std::pair<int, Vec3>> shown;
    for (int i = 0; i < std::ssize(order); ++i) {
        Object* anchor = seatTarget->GetProductPos(i, std::ssize(order));
        Product* icon =
            anchor ? ProductFactory::instance->SpawnProductById(order[i], anchor->Position(), *anchor) : nullptr;
        if (!icon) continue;

        icon->Owner().Get<FoodAnimatorController>()->Play(FoodAnimatorController::FOOD_APPEAR);
        activeProducts.emplace_back(icon);
        shown.emplace_back(order[i], icon->Position());
    }
    // The heart is pointed out once the order that earns it is on the board, and before any dish of it that is new.
    if (IsHeartLevel())
        Broadcast(TavroMessageType::HeartGoal, {seatTarget->heartIcon->Position(), Ref<Component>(*this)});
    for (const auto& [dish, position] : shown) Broadcast(TavroMessageType::OnFoodOrder, {dish, position});
}

Routine CustomerController::WaitForFood() {
    // The floor is compared with remainTime, so it counts in seconds. Time that stops at 0.1 never
    // reaches 0, and the loop then runs until the order is empty or the routine is stopped.
    const float floor = HasPatienceFloor(*gameController) ? PATIENCE_FLOOR : 0;
    while (remainTime > 0 && !foodOrders.empty()) {
        // Under the pudding effect time stands still, yet the loop goes on and still notices an
        // emptied order.
        if (!isUnderPuddingEffect) remainTime = std::max(remainTime - Time::Delta(), floor);
        ShowPatience();
        co_await NextFrame();
    }
    // Running out of time ends the loop with a patience of 0, so this one test also rules out a
    // heart for those who were not served. With 30 seconds in full, more than 15 must be left.
    if (Patience() > HEART_PATIENCE) GiveHeart();
}

void CustomerController::ShowPatience() {
    const bool isWearingThin = Patience() < HEART_PATIENCE;
    seatTarget->UpdateWaitBar(Patience());
    seatTarget->heartIcon->SetActive(IsHeartLevel() && !isWearingThin);
    animationController->UpdateWaitingAnimation(Patience());

    // The flag is spent only when patience is thin, because the exchange is not evaluated before
    // that. The ice cream is thus called for once, not in every frame, until OnIceCreamActive sets
    // the flag again.
    if (isWearingThin && std::exchange(canUseIceCream, false))
        if (auto* iceCream = Find<IceCreamItem>()) iceCream->CanUseIceCreamToCustomer(*this);
}

// The game is told in every kind of level; the sound and the flying heart belong to heart levels
// alone.
void CustomerController::GiveHeart() {
    gameController->OnCustomerGiveHeart();
    if (!IsHeartLevel()) return;

    PlaySfx(Sounds::HEART);
    seatTarget->heartIcon->SetActive(false);
    PropFactory::instance->SpawnHeart(seatTarget->heartIcon->Position(), gameController->board->ObjectiveIcon(),
                                      Call<&GameController::ScaleObjecttiveIcon>(*gameController).run);
}

bool CustomerController::CheckFood(int foodId) const {
    return isWaiting && std::ranges::find(foodOrders, foodId) != foodOrders.end();
}

// Passes id, value and position by value, because the caller disposes of the dish while the
// routine may still be running. With double coins a dish worth 10 pays 20.
void CustomerController::ServeFood(const Food& food) {
    const bool isDoubled = LevelDataController::instance->CheckItemActive(ItemType::Double_Coin);
    StartRoutine(Serve(food.FoodId(), food.GetFoodValue() * (isDoubled ? 2 : 1), food.Position()));
}

// The steps before the first wait are the ones that must not be lost or repeated. The dish leaves
// foodOrders at once, so a second one served during the flight cannot fill the same place, and the
// gold is credited before StopCustomer could cut the routine off. Just one entry is erased, so an
// order of two equal dishes needs both.
Routine CustomerController::Serve(int foodId, int value, Vec3 from) {
    PlaySfx(Sounds::SERVE);
    Broadcast(TavroMessageType::OnFoodServed, {foodId});
    if (const auto ordered = std::ranges::find(foodOrders, foodId); ordered != foodOrders.end())
        foodOrders.erase(ordered);
    gameController->IncreaseGold(value, false);

    if (const auto shown = std::ranges::find(activeProducts, foodId, &Product::FoodId); shown != activeProducts.end()) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, since its element is erased next.
        const Ref<Product> icon = *shown;
        // Taken off the list before the wait, so that neither another Serve nor Leave picks up the
        // same icon while it is vanishing.
        activeProducts.erase(shown);
        co_await Receive(icon, from);
    }

    // With a full patience of 30 seconds a dish gives back 6: 10 becomes 16, and 27 stops at 30.
    // The dish that completes the order gives nothing back.
    if (!foodOrders.empty()) remainTime = std::min(remainTime + TOP_UP * waitTime, waitTime);
    CloseUpOrder();
    Pay(value);
}

// Moves the remaining icons to the places laid out for their number. When the middle one of three
// is served, the first takes place 0 of 2 and the third place 1 of 2. With none left the board
// keeps its size.
void CustomerController::CloseUpOrder() const {
    const int count = std::ssize(activeProducts);
    if (count > 0) seatTarget->Shrink(count);
    for (int i = 0; i < count; ++i) activeProducts[i]->SetParent(*seatTarget->GetProductPos(i, count));
}

Routine CustomerController::Receive(Ref<Product> icon, Vec3 from) {
    // Read before OnFoodServed is called, so the number shown is the old combo plus this dish,
    // whatever that call does to the bar.
    const int combo = gameController->comboBar->Combo() + 1;
    gameController->OnFoodServed(icon->FoodId());

    Object& anchor = *icon->Owner().Parent();
    const Vec3 slot = anchor.Position();
    const Vec2 destination = icon->Position();
    // The time grows with distance, within limits: 1 unit would take 0.1 seconds and is raised to
    // 0.15, 2 units take 0.2, and 4 units are cut from 0.4 to 0.23.
    const float seconds =
        std::clamp(glm::distance(Vec2(from), destination) / DISH_SPEED, SHORTEST_DISH_FLIGHT, LONGEST_DISH_FLIGHT);
    // Starts at the x and y of the served dish but at the depth of the slot, so the flight needs
    // only two dimensions.
    Product* dish =
        ProductFactory::instance->SpawnProductById(icon->FoodId(), Vec3(Vec2(from), slot.z) + ABOVE, anchor);
    dish->FlyTo(destination, seconds);
    dish->Vanish(seconds);
    icon->Vanish(seconds);
    co_await Seconds(seconds);

    animationController->PlayAnimation(Anim::HAPPY);
    SpawnEffect(seatTarget->servedEffect, slot + ABOVE, 1);
    gameController->comboBar->SpawnComboEffect(seatTarget->productsPos.front()->Position() + ABOVE, combo);
    if (gameController->run.goals.objectiveType == ObjectiveKind::Dishes)
        PropFactory::instance->SpawnDish(slot, gameController->board->ObjectiveIcon(),
                                         Call<&GameController::ScaleObjecttiveIcon>(*gameController).run);
}

// Shows the coins only, as Serve has already credited the gold. They get a target on the board in
// gold levels and a null one elsewhere.
void CustomerController::Pay(int value) const {
    const bool isGoldLevel = gameController->run.goals.objectiveType == ObjectiveKind::Gold;
    PlaySfx(Sounds::COIN);
    PropFactory::instance->SpawnCoin(value, Position() + PURSE,
                                     isGoldLevel ? gameController->board->ObjectiveIcon() : nullptr,
                                     Call<&GameController::ScaleObjecttiveIcon>(*gameController).run);
}

// The guard keeps a customer from leaving twice, which would count it twice in OnCustomerServed.
// Stopping the routines ends Live and any Serve in flight. foodOrders is left as it is, so Leave
// still sees whether the order was complete.
void CustomerController::StopCustomer() {
    if (isLeaving) return;
    remainTime = 0;
    StopAllRoutines();
    StartRoutine(Leave());
}

// Both flags change before the first wait: isWaiting turns dishes away, and isLeaving blocks
// StopCustomer and a second chance. The seat is free from here on, so the next customer may own
// the board after any of the waits below.
Routine CustomerController::Leave() {
    isLeaving = true;
    isWaiting = false;
    CustomerFactory::instance->ReleaseSeat(*seatTarget);

    const bool isHappy = foodOrders.empty();
    if (isHappy) {
        animationController->PlayHappyAudioClip();
        Broadcast(TavroMessageType::OnOrderCompleted);
        co_await Seconds(0.5);
        if (seatTarget->IsBoardOf(*this)) seatTarget->tickIcon->SetActive(true);
        co_await Seconds(0.5);
    } else {
        ReportUnserved();
    }

    // The list is emptied before the icons go, so a Serve that resumes later finds nothing to
    // rearrange.
    for (Product* icon : std::exchange(activeProducts, {})) icon->Dispose();
    gameController->OnCustomerServed();
    if (seatTarget->IsBoardOf(*this)) seatTarget->Play(SeatController::DISAPPEAR);
    co_await Seconds(1);

    if (seatTarget->IsBoardOf(*this)) seatTarget->orderBoard->SetActive(false);
    animationController->PlayAnimation(isHappy ? Anim::HAPPY_OUT : Anim::MOVE);
    co_await MoveToTarget(exitTarget->Position());

    // Ends the effect before the customer is pooled, or its next use would begin with patience
    // standing still.
    OnPuddingDeactive();
    CustomerFactory::instance->DisposeCustomer(*this);
    Owner().SetActive(false);
}

// Nothing is reported once play has stopped or under a cheat, so customers sent home then do not
// count as unserved.
void CustomerController::ReportUnserved() const {
    if (!gameController->isPlaying || gameController->run.isCheat) return;
    if (gameController->run.goals.conditionType == ConditionKind::NobodyUnserved)
        CustomerFactory::instance->SendMessageOnCondition3Violate(Position() + HEAD);
    gameController->OnCustomerUnserved();
}

// Tracks the path at the depth of the target and adds the aisle only to the position shown: a seat
// at z = 2 is approached at z = 2.5. Arrival is judged by x alone, and the last line closes the
// remaining gap in x and y and steps out of the aisle.
Routine CustomerController::MoveToTarget(Vec3 target) {
    const Vec3 aisle(0, 0, AISLE_DEPTH);
    Vec3 at(Vec2(Position()), target.z);
    do {
        at = MoveTowards(at, target, speed * Time::Delta());
        Owner().SetPosition(at + aisle);
        co_await NextFrame();
    } while (std::abs(at.x - target.x) > ARRIVAL_DISTANCE);
    Owner().SetPosition(target);
}

// A living effect is kept, so a repeated call does not stack a second one. Patience is refilled
// and then held, as WaitForFood skips the countdown while the flag is set.
void CustomerController::OnPuddingActive() {
    if (puddingEffectPrefab && !IsAlive(puddingEffect))
        puddingEffect = puddingEffectPrefab.Instantiate(Owner(), Position() + HEAD);
    isUnderPuddingEffect = true;
    ResetStatusCustomer();
}

void CustomerController::OnPuddingDeactive() {
    if (puddingEffect) puddingEffect->Destroy();
    isUnderPuddingEffect = false;
}

void CustomerController::OnIceCreamActive() {
    if (!isWaiting) return;
    animationController->PlayAnimation(Anim::HAPPY);
    // Lets the ice cream be called for again if the refilled patience falls below half once more.
    canUseIceCream = true;
    ResetStatusCustomer();
}

void CustomerController::OnUseSecondChance() {
    // One who is walking out has given up the seat and the order, and must not take dishes on the way.
    if (isLeaving) return;
    // Takes the wait time of the level even for a walk-through customer, whose own was 30 seconds.
    // The waiting loop is still running and simply goes on from the full value.
    waitTime = static_cast<float>(gameController->levelData->GetCustomerWaitTime());
    ResetStatusCustomer();
}

bool CustomerController::IsHeartLevel() const {
    return gameController->run.goals.objectiveType == ObjectiveKind::Hearts;
}

}  // namespace sizzlyn
