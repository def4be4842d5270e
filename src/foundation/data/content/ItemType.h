#pragma once

/// The boosters' ids, as the save, the catalogue and analytics know them. They are plain integers because reward lists
/// mix them with the ids of gold, rubies and energy.
namespace sizzlyn::ItemType {

inline constexpr int Anti_OverCook = 100000;  ///< Nothing burns.
inline constexpr int Add_Customers = 100100;  ///< Continue with more customers.
inline constexpr int Add_Seconds = 100200;    ///< Continue with more time.
inline constexpr int Second_Chance = 100300;  ///< Continue after a broken condition.
inline constexpr int Pudding = 101000;        ///< Stops the clock for a while.
inline constexpr int IceCream = 102000;       ///< Refills the customers' patience.
inline constexpr int Double_Coin = 110000;    ///< Dishes are worth double.
inline constexpr int Instant_Cook = 120000;   ///< Machines finish at once.
inline constexpr int AutoServe = 130000;      ///< Plates serve by themselves.

}  // namespace sizzlyn::ItemType
