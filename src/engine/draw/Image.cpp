/*
 * Shows a picture whole or in part, and collects the pictures of a folder for preparation. `Draw`
 * places the art by `Bounds`, so what is drawn and what is reported as covered agree.
 */
#include "engine/draw/Image.h"

#include <fmt/format.h>

#include "engine/draw/Painter.h"
#include "engine/scene/Template.h"
#include "platform/storage/Assets.h"

namespace sizzlyn {

void Image::SetArt(std::string_view artName) {
    // A name that was not found leaves no art, so setting it again repeats the lookup.
    if (artName != ArtName()) art = Art::Find(artName);
}

std::string_view Image::ArtName() const {
    return art ? std::string_view(art->name) : std::string_view();
}

Rect Image::Bounds() const {
    if (!art) return {};

    const Rect area = Area();
    if (area.size == Vec2(0)) return art->AroundPivot();
    return stretches || art->slices ? area : Fitted(art->size);
}

void Image::Draw(const Painter& painter) {
    if (!art) return;

    // Once the mask's object is gone, the reference reads as empty and the clip no longer applies.
    const Painter masked = mask ? painter.ClippedToWindow(WindowRectOf(*mask)) : painter;
    const Rect bounds = Bounds();
    if (fillAmount >= 1) {
        masked.DrawArt(*art, bounds, color);
    } else if (fill == Fill::Radial) {
        masked.DrawArtSector(*art, bounds, fillAmount, color);
    } else {
        // Only the clip shrinks, from the right or the top; the art keeps its full bounds and so
        // its texture.
        Rect shown = bounds;
        (fill == Fill::Horizontal ? shown.size.x : shown.size.y) *= std::max(fillAmount, 0.0f);
        masked.ClippedTo(shown).DrawArt(*art, bounds, color);
    }
}

void PrepareArtFolder(Object& parent, std::string_view folder) {
    PrepareArtOf(parent, [&](Object& sample) {
        constexpr std::string_view ROOT = "art/", EXTENSION = ".svg";
        Object& holder = sample.AddChild("Pictures");
        // Cuts "art/ui/panel.svg" down to "ui/panel", the form that `Art::Find` takes.
        for (const std::string& file : Assets::List(fmt::format("{}{}", ROOT, folder)))
            holder.Add<Image>(file.substr(ROOT.size(), file.size() - ROOT.size() - EXTENSION.size()));
    });
}

}  // namespace sizzlyn
