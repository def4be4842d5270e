/*
 * Copies the orders and the state of every station into plain values, so a Sight stays as it was
 * while the game goes on.
 */
#include "tools/dev/bot/Sight.h"

#include <algorithm>

#include "play/customers/CustomerController.h"
#include "play/customers/CustomerFactory.h"
#include "play/food/Product.h"

namespace sizzlyn {

Sight Sight::Take(const Kitchen& kitchen) {
    Sight sight;
    for (const auto& customer : CustomerFactory::instance->ActiveCustomers()) {
        if (!customer || !customer->IsWaiting()) continue;
        // A customer who waits for two products gives two orders of equal patience.
        for (const auto& icon : customer->ActiveProducts())
            sight.orders.push_back({icon->FoodId(), customer->RemainTime() / customer->WaitTime()});
    }
    // The dish breaks ties, so equal patience gives the same sequence at each look.
    std::ranges::sort(sight.orders, {}, [](const Order& order) { return std::pair(order.patience, order.dish); });

    for (const BuiltStation& station : kitchen.stations)
        sight.stations[station.plan->Id()] = {station.TapPosition(), station.SlotsInUse(), station.PlatesInUse()};
    return sight;
}

}  // namespace sizzlyn
