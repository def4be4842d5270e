#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// Finds a restaurant's pictures by the naming rules of docs/adding-a-restaurant.md. A picture that was not drawn for
/// an upgrade level is that of the level below; one that was not drawn at all has the empty name.
class KitchenArt {
public:
    explicit KitchenArt(const KitchenPlan& plan) : plan(plan) {}

    std::string Folder() const;
    /// "room", "counter".
    std::string Named(std::string_view name, int level = 1) const;
    /// A picture of a machine or an ingredient: its main one, or a part such as "raw" or "lid".
    std::string Of(int id, std::string_view part, int level) const;
    /// The same at the three levels.
    std::vector<std::string> AtEachLevel(int id, std::string_view part = {}) const;
    /// A cooker's food in one of the looks "raw", "ready" and "burned", or the nearest that there is.
    std::string Food(int ingredientId, std::string_view look, int level) const;
    std::vector<std::string> FoodAtEachLevel(int ingredientId, std::string_view look) const;
    /// What the upgrade screens show for a machine or an ingredient.
    std::string Icon(int id, int level) const;

private:
    const KitchenPlan& plan;
};

}  // namespace sizzlyn
