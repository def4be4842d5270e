#pragma once

#include "engine/scene/Object.h"

namespace sizzlyn {

/// The street of restaurants under the logo, on a canvas, which it answers. The splash ends on this very picture.
Object& AddTitleBackdrop(Object& root);

void BuildSplashScene(Object& root);
void BuildLoadingScene(Object& root);

}  // namespace sizzlyn
