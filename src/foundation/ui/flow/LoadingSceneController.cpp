/*
 * Draws the loading bar and fades the screen out with one tween that drives every part's opacity.
 */
#include "foundation/ui/flow/LoadingSceneController.h"

namespace sizzlyn {
namespace {

constexpr float FADE_SECONDS = 0.35f;
/// By now too little is left of the screen to be missed.
constexpr float FADED_ENOUGH_SECONDS = 0.25f;
constexpr std::string_view FADE_TWEEN = "RotateCircle";

}  // namespace

void LoadingSceneController::UpdateLoadingBar(float fillPercent) {
    if (!loadingForground) return;
    loadingForground->fillAmount = fillPercent;
    // The width follows the fill: 0.5 gives 693 of 1386.
    loadingForground->Owner().size = {fillPercent * BAR_WIDTH, BAR_HEIGHT};
}

float LoadingSceneController::FadeOutScene() {
    StartTween(1.0f, 0.0f, FADE_SECONDS, Ease::QuadOut, [this](float opacity) { ShowOpacity(opacity); })
        .Keyed(FADE_TWEEN)
        .InRealTime();
    // At 0.25 of 0.35 seconds the quadratic ease has about 8% opacity left, since (1 - 0.714)
    // squared is 0.08.
    return FADED_ENOUGH_SECONDS;
}

void LoadingSceneController::ShowOpacity(float opacity) {
    // This replaces the whole colour, so a tint set on an image is lost.
    for (Image* image : {loadingForground.Get(), loadingBackground.Get(), background.Get()})
        if (image) image->color = Color().WithAlpha(opacity);
    if (decoration) decoration->opacity = opacity;
}

}  // namespace sizzlyn
