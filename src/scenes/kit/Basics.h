#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/Label.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Style.h"
#include "scenes/kit/Words.h"

/// Canvases, groups, pictures, text and the surfaces that they lie on.
namespace sizzlyn::Kit {

/// A canvas in front of the world, for a scene's root.
Object& AddCanvas(Object& root, std::string name = "Canvas", CanvasKind kind = CanvasKind::Camera);

/// An object as large as the window. It fills `parent` if that is on a canvas, and else is a canvas of its own.
Object& AddScreen(Object& parent, std::string name, CanvasKind kindIfOwn = CanvasKind::Overlay);

/// A 2520 × 1440 picture that covers a window of any shape. At a scene's root it goes behind the world.
Image& AddBackdrop(Object& parent, std::string_view art, std::string name = "Backdrop");

/// What a picture that bleeds keeps covered: the whole window, or only its width, as a kitchen's counter does.
enum class Bleed { Window, Width };
/// Has a picture that is drawn to bleed past the window's edges keep doing so where the window is wider or taller than
/// it was drawn for. Every backdrop is sized by this.
Image& MakeBleed(Image& picture, Bleed bleed = Bleed::Window);

/// An empty object, to hold other things.
Object& AddGroup(Object& parent, std::string name, const Place& place = {});

// Groups that arrange their children by their sizes.
Object& AddRow(Object& parent, std::string name, const Place& place, float spacing = 24);
Object& AddColumn(Object& parent, std::string name, const Place& place, float spacing = 24);
Object& AddGrid(Object& parent, std::string name, const Place& place, int columns, Vec2 spacing = Vec2(24));

Image& AddPicture(Object& parent, std::string name, const Place& place, std::string_view art);

/// The text wraps and shrinks to fit the place; without a size it is one line, as long as it needs.
Label& AddText(Object& parent, std::string name, const Place& place, const Words& words, const TextStyle& style = BODY);

/// A well sunk into a panel, for what belongs together.
Object& AddInset(Object& parent, std::string name, const Place& place);
/// A raised card. There are also "ui/card_gold", "ui/card_blue" and "ui/card_green".
Object& AddCard(Object& parent, std::string name, const Place& place, std::string_view art = "ui/card");
/// A banner with a heading, whose label it answers.
Label& AddRibbon(Object& parent, std::string name, const Place& place, const Words& words, Skin skin = Skin::Red);

/// Gives an object one of the `Motion`s, in real time.
Animator& Animate(Object& object, std::string_view motion);

/// An object's size in canvas pixels, also where it stretches with its parent.
Vec2 SizeOf(const Object& object);

}  // namespace sizzlyn::Kit
