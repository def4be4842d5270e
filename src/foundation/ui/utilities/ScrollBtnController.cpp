/*
 * Sweeps a scroll view sideways by tweening its normalised position, from wherever it stands, in
 * real time rather than game time.
 */
#include "foundation/ui/utilities/ScrollBtnController.h"

namespace sizzlyn {
namespace {

constexpr float SCROLL_SECONDS = 0.25f;

}  // namespace

void ScrollBtnController::ScrollBy(float distance) {
    const float from = scrollRect->NormalisedPosition().x;
    StartTween(from, from + distance, SCROLL_SECONDS, Ease::QuintOut, [this](float position) {
        scrollRect->SetNormalisedPosition(position);
    }).InRealTime();
}

}  // namespace sizzlyn
