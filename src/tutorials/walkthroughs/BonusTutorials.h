#pragma once

#include "tutorials/walkthroughs/WalkThrough.h"

/// Walk-throughs of what is not a dish: combos, and the two boosters that act on customers.
namespace sizzlyn {

class ComboBarController;
class IceCreamItem;
class PuddingItemController;

/// Three dishes, ready made, are served in a row.
class ComboTutorialController final : public WalkThrough {
public:
    /// The first two are the same plate for a player who has only one.
    Ref<ServePlateController> breadPlate, jamPlate, TeaPlate;
    int breadDish = 0, jamDish = 0;
    Ref<ComboBarController> comboBar;

private:
    Routine Steps() override;
};

class IceCreamSelectTutorial final : public WalkThrough {
public:
    Ref<IceCreamItem> iceCreamItem;

private:
    Routine Steps() override;
};

class PuddingTutorialController final : public WalkThrough {
public:
    Ref<PuddingItemController> puddingItem;
    /// Held back until the end, or it would calm the customers first.
    Ref<IceCreamItem> iceCreamItem;

private:
    Routine Steps() override;
    void OnLevelStarted() override;
};

}  // namespace sizzlyn
