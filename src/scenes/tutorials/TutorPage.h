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
/// at a smaller one; and where there is none at all, the place where she covers least.
class GuidePlacement final : public Component {
public:
    GuidePlacement(SpotArea area, std::vector<SpotArea> keepClear, const Kit::SpotlightParts& spotlight,
                   Object& speech);

    /// In window pixels: the hole and what the page keeps clear, and the parts of the chef and her speech.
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

    /// Around the middle of the bubble at full size: the chef on its left, and the bubble with the prompt below.
    static constexpr Rect CHEF_ROOM{{-720, -225}, {300, 410}}, BUBBLE_ROOM{{-415, -200}, {830, 330}};
    static constexpr float SCALES[] = {1, 0.85f, 0.7f};
    static constexpr float WINDOW_MARGIN = 20, GAP = 30, HAND_LENGTH = 110, GRID = 40;

    void OnLateUpdate() override;
    /// The hand comes from below on the right, unless the window ends there.
    float HandRotation(Vec2 centre) const;

    static Rect Inflated(const Rect& rect, float by);
    static std::array<Rect, 2> Footprint(const Stand& stand);
    /// How much of `clear` she covers there.
    static float Covered(const Stand& stand, std::span<const Rect> clear);
    static Stand BestStand(Vec2 spot, std::span<const Rect> clear, Vec2 window);

    SpotArea area;
    std::vector<SpotArea> keepClear;
    Ref<Object> hole, speech, hand;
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
