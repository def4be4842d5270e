#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

/// The loading screen's progress bar and its fade. Whichever of its parts are missing are skipped.
class LoadingSceneController final : public Component {
public:
    static constexpr float BAR_WIDTH = 1386;
    static constexpr float BAR_HEIGHT = 43.8f;

    Ref<Image> loadingForground;
    Ref<Image> loadingBackground;
    Ref<Image> background;
    /// Whatever else is on the screen, which fades with the rest.
    Ref<Object> decoration;

    void UpdateLoadingBar(float fillPercent);
    /// Starts the fade, and answers the real seconds after which the screen may go.
    float FadeOutScene();

private:
    void ShowOpacity(float opacity);
};

}  // namespace sizzlyn
