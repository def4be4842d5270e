#pragma once

#include <vector>

#include "engine/draw/Image.h"
#include "engine/input/TapArea.h"
#include "kitchen/Equipment.h"

namespace sizzlyn {

/// Anything on the worktop that can be tapped: a machine, a plate or a bin. It has the movements that they all share.
class KitchenPiece : public Component, public ISelectable {
public:
    /// Walk-throughs switch it off and on.
    Ref<TapArea> tapArea;

    void OnSelect() override {}
    /// The middle of the tap area, in the world.
    Vec3 TapPoint() const;

protected:
    /// How long a copy of an effect stays.
    static constexpr float EFFECT_SECONDS = 2;

    /// The answer to a tap.
    void PulseScale(float outSeconds = 0.1f, float backSeconds = 0.1f);
    /// The hint that this should be used first.
    void Hop();
    void SetTappable(bool isTappable) const;
    /// Switches the first child, which is the food of a bin or a cooker.
    void ShowContents(bool isShown) const;

private:
    void OnStart() final;
    /// Reads the upgrades and takes on the look that they give.
    virtual void SetUp() {}

    Vec2 originScale{1};
    Vec3 originPosition{0};
};

/// Shows the picture of an upgrade level, if there is an image to show it.
void ShowLevel(Image* image, const LevelPictures& pictures, int level);

/// The first of `pieces` that is in the scene and for which `accepts` is true, or null.
template <class Piece, class Test>
Piece* FirstActive(const std::vector<Ref<Piece>>& pieces, Test accepts) {
    for (const Ref<Piece>& piece : pieces)
        if (piece->Owner().IsActive() && accepts(*piece)) return piece;
    return nullptr;
}

/// Shows the first `count` of `pieces` and hides the rest.
template <class Piece>
void ShowFirst(const std::vector<Ref<Piece>>& pieces, int count) {
    for (int i = 0; i < std::ssize(pieces); ++i) pieces[i]->Owner().SetActive(i < count);
}

/// Shows only the one of `objects` that has this number, counted from 1.
void ShowOnly(const std::vector<Ref<Object>>& objects, int number);

}  // namespace sizzlyn
