#pragma once

#include <functional>

#include "engine/draw/Image.h"
#include "kitchen/machine/Machine.h"

namespace sizzlyn {

// What looks the same in every kitchen.

MachineClockController& AddClock(Object& parent);
Object& AddInstantCookEffect(Object& parent);
Object& AddAutoServeEffect(Object& parent);
/// Built switched off.
Object& AddAntiBurnEffect(Object& parent);
Image& AddLock(Object& parent, Vec2 position);
void AddTrashBin(Object& parent, Vec2 position, bool isApplePie);
/// Has the clocks and effects rasterised while the scene loads.
void PrepareFittings(Object& parent);

/// Steam, sparkle and smoke for a cooker whose food is no puppet.
void AddFumes(Object& parent, const Machine& machine);

/// A cup that is seen to fill up until the real one takes its place.
struct CupPlan {
    std::string emptyArt, fullArt;
    /// White for no stream.
    Color liquid;
    std::function<bool()> isEmpty, isFilling;
};
void AddFillingCup(Object& parent, const Machine& machine, CupPlan cup);

/// A tap area on another object than the piece that it belongs to.
TapArea& AddTapRelay(Object& object, const Rect& area, KitchenPiece& piece);
/// Makes an object glide after a piece that jumps from place to place.
void AddGlide(Object& object, const KitchenPiece& leader, Vec2 offset);

}  // namespace sizzlyn
