#pragma once

#include <memory>

#include "platform/graphics/Renderer.h"

struct SDL_Window;

namespace sizzlyn {

/// Draws into a window, which must outlive it. Throws `StartupError` when nothing can.
std::unique_ptr<IRenderer> MakeWindowRenderer(SDL_Window& window);
/// Draws into memory, and takes none until it is first drawn to.
std::unique_ptr<IRenderer> MakeOffscreenRenderer(Size2i size);

}  // namespace sizzlyn
