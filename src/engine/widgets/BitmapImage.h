#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/draw/Graphic.h"
#include "platform/graphics/Renderer.h"

namespace sizzlyn {

/// Shows a picture that is not the game's own art, such as a downloaded one. It is fitted into its object's rectangle;
/// on an object with no size, a pixel of it is a canvas pixel.
class BitmapImage final : public Graphic {
public:
    /// Takes the bytes of a PNG or JPEG file. When they are neither, answers false and shows nothing.
    bool Load(std::string_view bytes);
    bool HasPicture() const { return size != Size2i(0); }

    void Draw(const Painter& painter) override;
    Rect Bounds() const override { return Fitted(size); }

private:
    Size2i size{0};
    std::optional<Bitmap> bitmap;  ///< Until it is first drawn.
    std::unique_ptr<ITexture> texture;
};

}  // namespace sizzlyn
