#pragma once

namespace sizzlyn {

/// What a `Message` is about, with its payload in order. Tutorial and quest data store the numbers, so they are fixed.
enum class TavroMessageType {
    OnGameStart = 0,  ///< Objective type, limit type, condition type, chapter, level id.
    OnGameEnd = 1,
    OnWinGame = 2,  ///< Level state at the start, dishes burned, dishes thrown away, customers who left unserved.
    OnLoseGame = 3,
    OnCombo3 = 4,
    OnCombo4 = 5,
    OnCombo5 = 6,
    OnCoinChange = 7,          ///< New balance minus old.
    OnConditionViolate = 11,   ///< Condition type, position; a trash bin adds itself.
    HeartGoal = 12,            ///< Position of the customer's heart, and the customer, once their order is shown.
    OnUseItem = 13,            ///< Booster id.
    OnUpgradeIngredient = 14,  ///< New level, price paid.
    OnUpgradeMachine = 15,     ///< New level, price paid.
    OnFoodOrder = 101,         ///< Dish id, position of its order icon.
    OnFoodServed = 151,        ///< Dish id.
    OnOrderCompleted = 152,
    OnHeartReceived = 153,
    OnOpenLevelSelect = 201,  ///< Chapter, level id.
    OnFoodBurned = 301,       ///< Condition type, position, the machine.
    OnFocusLevel = 333,       ///< Chapter, level id.
};

}  // namespace sizzlyn
