#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sizzlyn {

class Random;
struct LevelData;

/// The text from which a wave's orders are drawn.
struct WaveText {
    /// A token for each customer and in it a digit for each dish, the number of its ingredients: "1_12_2".
    std::string customers;
    /// The shares of dishes among those of their type: "1010_60-1020_40". The others split what is left.
    std::string spawnPercent;
    /// How many customers to leave off the end.
    int dropped = 0;

    /// The wave for a column of the level, given the highest level that the player has won in its restaurant.
    static WaveText Of(const LevelData& level, int column, int highestLevel, bool isTut);
};

/// Turns a wave into orders. It first plans exactly the mix of dishes that the wave asks for, and then deals them out
/// at random. Whatever of a wave cannot be filled is logged as an error and skipped.
class OrderFactory {
public:
    static constexpr int DISH_TYPES = 4;
    static constexpr std::size_t LARGEST_ORDER = 3;
    /// The ids of the dishes on offer, from those of one ingredient to those of four.
    using DishesByType = std::array<std::vector<int>, DISH_TYPES>;

    OrderFactory(const WaveText& wave, DishesByType offered, Random& random);

    /// The dish ids of each customer.
    std::vector<std::vector<int>> orders;

private:
    /// The types of each customer's dishes, without those that cannot be had.
    std::vector<std::vector<int>> ReadTypes(const WaveText& wave) const;
    void PlanDishes(int type, int count, std::string_view spawnPercent);
    int GetFoodIdByType(int type, Random& random);
    bool IsThisIdAvailable(int foodId) const;

    DishesByType candidates;
    /// The planned dishes that nobody has drawn yet.
    std::vector<int> dishs;
};

}  // namespace sizzlyn
