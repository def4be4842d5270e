/*
 * Makes the plain objects that the rest of the kit is composed of. Nearly all of them come from
 * AddGroup, which turns a `Place` in canvas pixels into the parent's units, and then get the
 * component that makes them a picture, a text or a layout. Screens and backdrops also depend on
 * whether their parent is already on a canvas.
 */
#include "scenes/kit/Basics.h"

#include <utility>

#include "engine/widgets/Layout.h"
#include "scenes/kit/parts/WindowCover.h"

namespace sizzlyn::Kit {
namespace {

// As shares of the text's size.
constexpr float OUTLINE_WIDTH = 0.1f;
constexpr float SHADOW_DROP = 0.07f;

constexpr Vec2 RIBBON_SIZE{720, 134};

bool IsOnCanvas(const Object& object) {
    return object.GetInParent<Canvas>() != nullptr;
}

}  // namespace

Object& AddCanvas(Object& root, std::string name, CanvasKind kind) {
    Object& canvas = root.AddChild(std::move(name));
    canvas.layer = Layer::CANVAS;
    canvas.Add<Canvas>(kind);
    return canvas;
}

Object& AddScreen(Object& parent, std::string name, CanvasKind kindIfOwn) {
    // `kindIfOwn` has no effect in this case, since the canvas further up already has its kind.
    if (IsOnCanvas(parent)) return AddGroup(parent, std::move(name), Anchors::FILL);
    return AddCanvas(parent, std::move(name), kindIfOwn);
}

Image& AddBackdrop(Object& parent, std::string_view art, std::string name) {
    Image& backdrop = AddPicture(parent, std::move(name), {}, art);
    // On a canvas the picture keeps the layer it was made with; only a backdrop in the world is
    // sent behind it.
    if (!IsOnCanvas(parent)) backdrop.Owner().layer = Layer::BACKDROP;
    return MakeBleed(backdrop);
}

Image& MakeBleed(Image& picture, Bleed bleed) {
    // The size is measured here, once, so the picture must have the size it was drawn for before
    // this call.
    picture.Owner().Add<WindowCover>(picture.Bounds().size, bleed == Bleed::Window);
    return picture;
}

// Position and size are both scaled by the parent's pixel size, and SizeOf divides by it again. If
// a pixel were 0.01 units, a place 300 wide would become 3 units and read back as 300.
Object& AddGroup(Object& parent, std::string name, const Place& place) {
    const float pixel = parent.PixelSize();
    Object& group = parent.AddChild(std::move(name), place.at * pixel);
    group.anchors = place.anchors;
    group.size = place.size * pixel;
    return group;
}

Object& AddRow(Object& parent, std::string name, const Place& place, float spacing) {
    return AddGrid(parent, std::move(name), place, Layout::ROW, Vec2(spacing));
}

Object& AddColumn(Object& parent, std::string name, const Place& place, float spacing) {
    return AddGrid(parent, std::move(name), place, Layout::COLUMN, Vec2(spacing));
}

// Rows and columns come through here too, with `Layout::ROW` or `Layout::COLUMN` in place of a
// number of columns.
Object& AddGrid(Object& parent, std::string name, const Place& place, int columns, Vec2 spacing) {
    Object& grid = AddGroup(parent, std::move(name), place);
    grid.Add<Layout>(columns, spacing * grid.PixelSize());
    return grid;
}

Image& AddPicture(Object& parent, std::string name, const Place& place, std::string_view art) {
    return AddGroup(parent, std::move(name), place).Add<Image>(art);
}

Label& AddText(Object& parent, std::string name, const Place& place, const Words& words, const TextStyle& style) {
    Label& label = AddGroup(parent, std::move(name), place).Add<Label>();
    label.fontSize = style.size;
    label.color = style.color;
    label.align = style.align;
    if (style.isOutlined) {
        // A size of 60 gives an outline of 6 and a shadow 4.2 below. Both are worked out here
        // only, so setting `fontSize` on the label later does not redo them.
        label.outlineWidth = style.size * OUTLINE_WIDTH;
        label.shadowOffset = {0, -style.size * SHADOW_DROP};
    }
    words.ShowOn(label);
    return label;
}

Object& AddInset(Object& parent, std::string name, const Place& place) {
    return AddPicture(parent, std::move(name), place, "ui/inset").Owner();
}

Object& AddCard(Object& parent, std::string name, const Place& place, std::string_view art) {
    return AddPicture(parent, std::move(name), place, art).Owner();
}

Label& AddRibbon(Object& parent, std::string name, const Place& place, const Words& words, Skin skin) {
    Object& ribbon =
        AddPicture(parent, std::move(name), place.OrSized(RIBBON_SIZE), SkinArt("ui/ribbon", skin)).Owner();
    // At the natural 720 × 134 this leaves the text 520 × 92. The larger margin below lifts its
    // centre 15 above the ribbon's.
    return AddText(ribbon, "Text", Place::Inside(100, 6, 100, 36), words, TITLE);
}

// Each call adds an Animator. For a second motion, use a parent or a child of the object, as the
// ads' install button does.
Animator& Animate(Object& object, std::string_view motion) {
    return object.Add<Animator>("ui/motion", motion, TimeBase::Real);
}

Vec2 SizeOf(const Object& object) {
    return object.LocalRect().size / object.PixelSize();
}

}  // namespace sizzlyn::Kit
