#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace sizzlyn {

enum class CanvasKind {
    Overlay,  ///< Covers the window, in front of the whole world. World positions on it are canvas pixels.
    Camera,   ///< Covers the window, and is sorted with the world by layer and z. World positions are units.
    World,    ///< Lies in the world like any object. World positions are units.
};

/// Makes the lengths below its object canvas pixels, and keeps that object the size of the window, so that anchors hold
/// controls to the edges. It belongs on a direct child of a scene's root, whose `scale` and `size` it sets.
class Canvas final : public Component {
public:
    explicit Canvas(CanvasKind kind) : kind(kind) {}

    CanvasKind Kind() const { return kind; }
    /// Window pixels to a canvas pixel.
    float Density() const;
    /// Scales by the window's width (0), its height (1) or a blend, instead of always showing all of 1920 × 1080.
    void SetMatch(float widthOrHeight);
    /// Follows the window's size.
    void Fit();

private:
    void OnAttach() override;

    CanvasKind kind;
    std::optional<float> match;
};

}  // namespace sizzlyn
