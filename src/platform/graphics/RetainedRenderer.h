#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/Renderer.h"

namespace sizzlyn {

/// Draws through a renderer whose pixels stay from one frame to the next, such as SDL's in software, and of each frame
/// draws again only the parts of the window where it differs from the last. A frame is kept as the list of what it
/// draws, and is drawn when it is presented or read: a pixel that the same operations touch in the same order as last
/// time is left as it is. So a still popup over the map costs only what moves on or around it.
class RetainedRenderer final : public IRenderer {
public:
    /// The background of `BeginFrame` is drawn opaque.
    explicit RetainedRenderer(std::unique_ptr<IRenderer> target);
    ~RetainedRenderer() override;

    Size2i Size() const override { return target->Size(); }
    std::unique_ptr<ITexture> CreateTexture(const Bitmap& bitmap) override;

    void BeginFrame(Color color) override;
    void SetClip(const std::optional<Rect>& clip) override { this->clip = clip; }
    void Fill(const Rect& area, Color color) override;
    void Draw(const ITexture& texture, const Quad& quad) override;
    void DrawTriangles(const ITexture& texture, std::span<const Vertex> vertices, Color tint) override;
    Bitmap ReadPixels() override;
    void Present() override;

private:
    class Texture;
    struct Operation;

    void Record(Operation operation);
    /// Draws what has been recorded and not yet drawn. A texture does so before it changes or goes.
    void DrawPending();
    /// Where the frame may differ from what the target shows.
    std::vector<Rect> Damaged(const Rect& window) const;
    void DrawWithin(std::span<const Operation> operations, const Rect& area);

    std::unique_ptr<IRenderer> target;
    std::optional<Rect> clip;
    Color background;
    /// What the target shows, and the frame being recorded.
    std::vector<Operation> shown, frame;
    /// None while what the target shows cannot be built on: before the first frame and after a change of background.
    std::optional<Size2i> shownSize;
    /// How much of `frame` the target shows. While none of it is, the frame is drawn as a difference from `shown`.
    std::size_t drawn = 0;
    bool isDifference = true;
    /// Where the target differs from what it last presented; none while that may be anywhere.
    std::optional<std::vector<Rect>> unpresented = std::vector<Rect>{};
    /// Counts each start of a frame and each drawing of what was pending, to tell a texture that is still to be drawn.
    std::uint64_t batch = 0;
    /// Numbers each texture's pixels, as they are made and replaced.
    std::uint64_t lastPicture = 0;
};

}  // namespace sizzlyn
