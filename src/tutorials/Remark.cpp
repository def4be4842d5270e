/*
 * Turns objects, kitchen pieces, places and customers into functions that work out their window
 * area anew at each call. They hold references and not rectangles, so the answer follows movement
 * and is empty once the target is gone. InSight calls such functions to gather what a page must
 * leave visible.
 */
#include "tutorials/Remark.h"

#include "engine/animation/Skeleton.h"
#include "engine/draw/Placement.h"
#include "engine/scene/Find.h"
#include "kitchen/KitchenPiece.h"
#include "play/customers/CustomerController.h"
#include "play/customers/SeatController.h"
#include "play/level/LevelBoard.h"

namespace sizzlyn {

SpotArea AreaOf(const Object& object) {
    return [object = Ref<const Object>(object)] { return object ? WindowRectOf(*object) : Rect(); };
}

SpotArea AreaOf(const KitchenPiece& piece) {
    // Some slots are tapped through their group, and have no area of their own.
    constexpr Vec2 SLOT_SIZE{1.5f, 1.3f};
    // This choice is made once, and the position is copied, so the fallback area does not follow a
    // piece that moves.
    if (!piece.tapArea) return AreaAround(piece.Position(), SLOT_SIZE);
    return [area = piece.tapArea] { return area ? area->WindowArea() : Rect(); };
}

SpotArea AreaAround(Vec3 position, Vec2 size) {
    return [=] {
        // Read at each call, so a change of the view is followed although the position is fixed.
        const Transform toWindow = Placement::OfWorld().toWindow;
        const Vec2 centre = toWindow.Apply(Vec2(position));
        // The size is measured as the distance between two converted points. If the window's y
        // axis runs the other way, a difference of (150, -130) becomes (150, 130).
        return Rect::Around(centre, glm::abs(toWindow.Apply(Vec2(position) + size) - centre));
    };
}

SpotArea AreaOf(const CustomerController& customer) {
    return [customer = Ref<const CustomerController>(customer)] {
        // A customer who is switched off counts as absent.
        if (!customer || !customer->Owner().IsActive()) return Rect();
        const Skeleton* puppet = customer->Owner().GetInChildren<Skeleton>();
        Rect area = puppet ? puppet->WindowBounds() : Rect();
        // A customer without a seat has no board, and then the figure alone makes up the area.
        const Object* board = customer->seatTarget ? customer->seatTarget->orderBoard.Get() : nullptr;
        if (board && board->IsActive()) area = area.Union(WindowRectOf(*board));
        return area;
    };
}

std::vector<Rect> InSight::Rects() const {
    std::vector<Rect> rects;
    if (const LevelBoard* board = topBar ? Find<LevelBoard>() : nullptr) {
        // The shown parts are merged into one rectangle, so the gaps between them stay in sight
        // too.
        Rect bar;
        for (const Rect& part : ShownRectsOf(board->Owner())) bar = bar.Union(part);
        rects.push_back(bar);
    }
    if (customers)
        for (const CustomerController* customer : FindAll<CustomerController>()) rects.push_back(AreaOf(*customer)());
    // The area function is made and called on the spot, since only this moment's rectangle is
    // needed.
    if (order) rects.push_back(AreaOf(*order)());
    for (const SpotArea& area : areas) rects.push_back(area());
    // Targets that are gone or hidden gave empty rectangles, which callers never get to see.
    std::erase_if(rects, &Rect::IsEmpty);
    return rects;
}

bool InSight::IsOrderShown() const {
    // An order that is set counts as shown only while its customer is waiting.
    return !order || order->IsWaiting();
}

}  // namespace sizzlyn
