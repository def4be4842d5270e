#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace sizzlyn {

class CustomerController;
class KitchenPiece;
class Object;

/// A part of the window, in pixels. It is asked for every frame, so it follows what moves; it is empty once that is
/// gone.
using SpotArea = std::function<Rect()>;

SpotArea AreaOf(const Object& object);
/// Where a tap reaches it.
SpotArea AreaOf(const KitchenPiece& piece);
/// Both in world units.
SpotArea AreaAround(Vec3 position, Vec2 size);
/// The customer and the board of their order, once they are in.
SpotArea AreaOf(const CustomerController& customer);
/// One for each customer in the restaurant.
std::vector<SpotArea> AreasOfCustomers();

/// One page of a tutorial: something that the chef says, and what she shows meanwhile.
struct Remark {
    enum class Kind {
        Task,  ///< A hand points at the area, and only a tap there goes on. After the others, any tap does.
        Note,
        Greeting,
        Praise,
        Regret,
    };

    Kind kind = Kind::Task;
    /// Localization keys. The second, if any, names what takes the place of "{0}" in the first.
    std::string_view text;
    std::string subject;
    /// Without one, the whole window is dimmed.
    SpotArea area;
    /// What the chef leaves in sight besides the area: whom the page speaks of, and where it sends the food.
    std::vector<SpotArea> keepClear;
};

}  // namespace sizzlyn
