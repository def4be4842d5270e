#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "scenes/kit/Spotlight.h"
#include "tutorials/Tutor.h"

/// How tutorials look.
namespace sizzlyn {

/// Keeps a page's hole on its area, and the chef where she hides neither that nor anything that the page keeps clear:
/// of all the places where she covers nothing, the nearest to the hole; where there is none at her full size, the same
/// at a smaller one; and where there is none at all, the place where she covers least. On a page with nothing to point
/// at she keeps the place she was given, as long as she hides nothing there, and otherwise moves by the same rule.
class GuidePlacement final : public Component {
public:
    /// Around the middle of the bubble at full size: the chef, and the bubble with the prompt below it.
    struct Figure {
        Rect chef, bubble;
    };
    /// A small chef on the left of a bubble that points at the hole.
    static constexpr Figure BESIDE_HOLE{{{-720, -225}, {300, 410}}, {{-415, -200}, {830, 330}}};
    /// The chef at full height beside a wider bubble, as a page with nothing to point at lays her out.
    static constexpr Figure ON_STAGE{{{-1005, -490}, {530, 745}}, {{-505, -235}, {970, 400}}};

    GuidePlacement(SpotArea area, InSight keptInSight, const Kit::SpotlightParts& spotlight, Object& speech);
    /// For a page without a hole, whose speech stands `ON_STAGE`.
    GuidePlacement(InSight keptInSight, Object& speech);

    /// What the page speaks of besides its hole.
    const InSight& KeptInSight() const { return keptInSight; }
    /// In window pixels: the hole and what the page keeps in sight, and the parts of the chef and her speech.
    std::vector<Rect> KeptClear() const;
    std::vector<Rect> Guide() const;
    /// Whether a part of her as she is drawn covers any of `KeptClear`, by more than a pixel either way.
    bool HidesWhatItIsAbout() const;

private:
    /// Where the middle of the bubble goes, and how large she is.
    struct Stand {
        Vec2 middle{0};
        float scale = 1;
    };

    static constexpr float SCALES[] = {1, 0.85f, 0.7f};
    static constexpr float WINDOW_MARGIN = 20, GAP = 30, HAND_LENGTH = 110, GRID = 40;
    /// How far past the bottom margin the chef's room may reach, so that she stands on the window's edge.
    static constexpr float FEET = 25;

    void OnLateUpdate() override;
    /// The hand comes from below on the right, unless the window ends there.
    float HandRotation(Vec2 centre) const;

    std::array<Rect, 2> Footprint(const Stand& stand) const;
    /// How much of `clear` she covers there.
    float Covered(const Stand& stand, std::span<const Rect> clear) const;
    /// The lowest and the highest middle at which all of her is in the window at that scale.
    std::array<Vec2, 2> Range(float scale, Vec2 window) const;
    /// On a page without a hole the place she was given, where that hides nothing; otherwise the best stand.
    Stand StandFor(Vec2 near, std::span<const Rect> clear, Vec2 window) const;
    Stand BestStand(Vec2 near, std::span<const Rect> clear, Vec2 window) const;

    /// Empty on a page without a hole.
    SpotArea area;
    InSight keptInSight;
    Figure figure;
    Ref<Object> hole, speech, hand;
    /// The middle she was given on a page without a hole.
    Vec2 home{0};
    Stand stand;
    Vec2 placedIn{0};
};

/// A spotlight on the remark's area, with the chef's speech bubble where she hides nothing that the page is about.
Object& AddTutorPage(Object& parent, const Remark& remark, Action onTap);

/// Has the art of the pages rasterised while a scene loads.
void PrepareTutorPages(Object& parent);

/// An object as large as the window, on the layer of popups.
Object& AddTutorScreen(Object& parent, std::string name);
/// Swallows the taps that nothing on a higher layer takes.
void AddTapShield(Object& screen, int layer);
void Furnish(Tutor& tutor);

/// Also the template of a tutorial that needs no settings.
template <class T>
T& AddTutor(Object& parent) {
    T& tutor = AddTutorScreen(parent, TypeName(typeid(T))).template Add<T>();
    Furnish(tutor);
    return tutor;
}

}  // namespace sizzlyn
