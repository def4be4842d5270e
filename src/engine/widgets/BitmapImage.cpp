/*
 * Decodes in `Load` but leaves making the texture to the next `Draw`, which gives up the decoded
 * pixels. `size` is kept apart because it must outlive them.
 */
#include "engine/widgets/BitmapImage.h"

#include <utility>

#include "engine/Host.h"
#include "engine/draw/Painter.h"

namespace sizzlyn {

bool BitmapImage::Load(std::string_view bytes) {
    texture.reset();
    bitmap = DecodeImage(bytes);
    size = bitmap ? bitmap->size : Size2i(0);
    return HasPicture();
}

void BitmapImage::Draw(const Painter& painter) {
    if (bitmap) texture = Host().renderer->CreateTexture(*std::exchange(bitmap, std::nullopt));
    if (texture) painter.DrawTexture(*texture, Bounds(), color);
}

}  // namespace sizzlyn
