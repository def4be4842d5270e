#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/Particles.h"
#include "scenes/kit/Basics.h"

/// Shine and celebration. All of it runs in real time, on a canvas or in the world.
namespace sizzlyn::Kit {

/// Beams that turn slowly behind a prize, naturally 640 across.
Image& AddRays(Object& parent, const Place& place = {}, Color color = Palette::GOLD);
/// A soft light, naturally 256 across.
Image& AddGlow(Object& parent, const Place& place = {}, Color color = Palette::WHITE);
/// Sparkles that come and go all over the place.
Particles& AddTwinkle(Object& parent, const Place& place);

// Each of these plays whenever its object is switched on, in front of popups. They are builders, so each is also a
// template: `controller.openEffect = Kit::AddSparkleBurst`.
Object& AddSparkleBurst(Object& parent);
Object& AddPuff(Object& parent);
/// Shot upwards from its position.
Object& AddConfettiBlast(Object& parent);
/// Falls over the whole window, from an object in its middle, until switched off.
Object& AddConfettiRain(Object& parent);

}  // namespace sizzlyn::Kit
