#include "menus/zones/IslandElement.h"

#include <algorithm>
#include <cmath>

#include "foundation/data/DataController.h"

namespace sizzlyn {
namespace {

/// How much an island shrinks and rises on its way from the middle to an end.
constexpr float SHRINKAGE = 0.7f;
constexpr float RISE = 220;
/// Islands beyond the neighbours fade out on their way to the ends, where a wide window would cut them.
constexpr float FADE_FROM = 0.5f;
constexpr float GONE_AT = 0.8f;

struct Beat {
    float scale;
    float seconds;
    Ease ease;
};

constexpr Beat BOUNCE[]{{1.1f, 0.1f, Ease::QuintOut}, {0.95f, 0.12f, Ease::QuintInOut}, {1, 0.1f, Ease::QuintIn}};

}  // namespace

void IslandElement::OnCreate() {
    const int keys = DataController::instance->GetTotalKeyGranted();
    isLocked = keys < unlockKeyThreshold;
    picture->isGrey = isLocked;
    if (!keyCount) return;
    keyCount->GetInChildren<Label>()->SetText(fmt::format("{}/{}", keys, unlockKeyThreshold));
    keyCount->SetActive(keys <= unlockKeyThreshold);
}

void IslandElement::UpdatePosition(float position) {
    const float offset = position - 0.5f;
    const float distance = std::abs(offset) * 2;
    Owner().localPosition = {offset * TRACK_LENGTH, distance * RISE, 0};
    Owner().scale = Vec2(1 - distance * SHRINKAGE);
    Owner().opacity = std::clamp((GONE_AT - distance) / (GONE_AT - FADE_FROM), 0.0f, 1.0f);
    SetVisible(Owner().opacity > 0);
}

void IslandElement::OnClick() {
    if (isLocked && context->SelectedIndex == Index && !bounce.IsRunning()) bounce = StartRoutine(Bounce());
    context->OnCellClicked(Index);
}

Routine IslandElement::Bounce() {
    for (const Beat& beat : BOUNCE) {
        StartTween(picture->scale, Vec2(beat.scale), beat.seconds, beat.ease, [this](Vec2 scale) {
            picture->scale = scale;
        }).Keyed("island");
        co_await Seconds(beat.seconds);
    }
}

}  // namespace sizzlyn
