/*
 * Gives worktop pieces their shared start-up, tap point, pulse and hop, with helpers that pick
 * pictures and objects by number. Start-up records the resting scale and position, and both
 * movements run out from those values and back to them.
 */
#include "kitchen/KitchenPiece.h"

#include <algorithm>

#include "foundation/ui/AudioController.h"

namespace sizzlyn {
namespace {

constexpr float PULSE_SCALE = 1.05f;
constexpr float HOP_HEIGHT = 0.32f, HOP_Z = -2, HOP_SECONDS = 0.1f;
constexpr std::string_view PULSE_KEY = "Pulse", HOP_KEY = "Hop";

}  // namespace

void KitchenPiece::OnStart() {
    // The rest pose is recorded before `SetUp`, so changes made there do not become part of it.
    originScale = Owner().scale;
    originPosition = Owner().localPosition;
    SetUp();
}

Vec3 KitchenPiece::TapPoint() const {
    return tapArea ? tapArea->Position() + Vec3(tapArea->LocalArea().Centre(), 0) : Position();
}

void KitchenPiece::PulseScale(float outSeconds, float backSeconds) {
    const auto scale = [this](Vec2 value) { Owner().scale = value; };
    const Vec2 peak = originScale * PULSE_SCALE;
    // Starting from the resting scale, not the current one, keeps quick taps from adding up: the
    // peak stays 1.05 times the rest.
    StartTween(originScale, peak, outSeconds, Ease::QuintOut, scale)
        .Keyed(PULSE_KEY)
        .Then([this, peak, backSeconds, scale] {
            StartTween(peak, originScale, backSeconds, Ease::QuintIn, scale).Keyed(PULSE_KEY);
        });
}

void KitchenPiece::Hop() {
    const auto move = [this](Vec3 value) { Owner().localPosition = value; };
    // The height is added to the resting y, but `HOP_Z` replaces z until the second tween brings
    // the old one back.
    const Vec3 top(originPosition.x, originPosition.y + HOP_HEIGHT, HOP_Z);
    StartTween(originPosition, top, HOP_SECONDS, Ease::QuintOut, move).Keyed(HOP_KEY).Then([this, top, move] {
        StartTween(top, originPosition, HOP_SECONDS, Ease::QuintIn, move).Keyed(HOP_KEY);
    });
    Vibrate();
}

void KitchenPiece::SetTappable(bool isTappable) const {
    if (tapArea) tapArea->SetEnabled(isTappable);
}

void KitchenPiece::ShowContents(bool isShown) const {
    if (!Owner().Children().empty()) Owner().Children().front()->SetActive(isShown);
}

void ShowLevel(Image* image, const LevelPictures& pictures, int level) {
    // With three pictures, level 0 shows the first and level 9 the third. The list must not be
    // empty, as `clamp` needs an upper bound no lower than 1.
    if (image && !pictures.empty()) image->SetArt(pictures[std::clamp<int>(level, 1, std::ssize(pictures)) - 1]);
}

void ShowOnly(const std::vector<Ref<Object>>& objects, int number) {
    // A number outside the list, such as 0, hides them all.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i + 1 == number);
}

}  // namespace sizzlyn
