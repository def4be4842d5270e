/*
 * Gives an ice cream to a customer who asks for one, if the booster is unlocked, in stock and not
 * held back by the walk-through. The stock is spent and saved at once, and a routine then shows
 * the flight and refills the customer.
 */
#include "play/boosters/IceCreamItem.h"

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/boosters/StockBadge.h"
#include "play/customers/CustomerController.h"

namespace sizzlyn {
namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr double REFILL_DELAY = 0.25;
constexpr Vec3 IN_FRONT{0, 0, -0.2f};
constexpr Vec2 HANDS{0, 1.5f};

int Stock() {
    return DataController::instance->GetItemQuantity(ItemType::IceCream);
}

bool IsUnlocked() {
    return DataController::instance->IsItemUnlocked(ItemType::IceCream);
}

}  // namespace

void IceCreamItem::OnStart() {
    stockBadge->Show(Stock());
    Owner().SetActive(IsUnlocked());
}

bool IceCreamItem::CanUseIceCreamToCustomer(CustomerController& customer) {
    if (isTut || !IsUnlocked() || Stock() <= 0) return false;

    // Spent before the delivery starts, so with one left a second customer who asks meanwhile is
    // refused.
    DataController::instance->UseItem(ItemType::IceCream, 1);
    DataController::instance->SaveData(true);
    Host().analytics->LogEvent("use_icecream", {});
    StartRoutine(Deliver(customer), WhileOff::RunsOn);
    return true;
}

Routine IceCreamItem::Deliver(Ref<CustomerController> customer) {
    PlaySfx(Sounds::BOOSTER);
    stockBadge->Hide();

    const Vec3 from = Position() + IN_FRONT;
    const Vec3 to(Vec2(customer->Position()) + HANDS, from.z);
    const Ref<Object> cone = iceCreamPrefab.Instantiate(from);
    StartTween(from, to, FLIGHT_SECONDS, Ease::Linear, [cone](Vec3 at) { cone->SetPosition(at); }).Then([cone] {
        cone->Destroy();
    });
    // The wait runs alongside the flight, not after it: at normal speed the customer is refilled
    // after 0.25 seconds, when the cone is halfway through its 0.5.
    co_await RealSeconds(REFILL_DELAY);

    customer->OnIceCreamActive();
    stockBadge->Show(Stock());
}

}  // namespace sizzlyn
