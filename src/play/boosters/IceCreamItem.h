#pragma once

#include "engine/scene/Template.h"

namespace sizzlyn {

class CustomerController;
class StockBadge;

/// The ice creams in stock. One goes by itself to each customer whose patience wears thin, and refills it.
class IceCreamItem final : public Component {
public:
    Ref<StockBadge> stockBadge;
    Template<> iceCreamPrefab;
    /// Nobody gets one until the walk-through says so.
    bool isTut = false;

    /// Hands one over if it can, and answers whether it did.
    bool CanUseIceCreamToCustomer(CustomerController& customer);

private:
    void OnStart() override;
    /// Runs on while a popup hides the button, or the ice cream would be lost on its way.
    Routine Deliver(Ref<CustomerController> customer);
};

}  // namespace sizzlyn
