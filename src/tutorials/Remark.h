#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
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

/// What a page speaks of besides its area, which the chef leaves in sight while it is up. It is asked for every
/// frame, so a guest who comes in meanwhile is kept in sight as well.
struct InSight {
    /// The board along the top of a level: the combo's stars, the clock and the goal.
    bool topBar = false;
    /// Everyone in the restaurant.
    bool customers = false;
    /// The customer whose order the page speaks of, which is on their board while it is up.
    Ref<const CustomerController> order;
    /// Whom else it speaks of, and where it sends the food.
    std::vector<SpotArea> areas;

    /// In window pixels, without what is not there.
    std::vector<Rect> Rects() const;
    /// Unless the page speaks of an order, true.
    bool IsOrderShown() const;
};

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
    InSight keepsInSight;
};

}  // namespace sizzlyn
