#pragma once

#include <memory>

#include "engine/draw/Graphic.h"
#include "platform/graphics/Renderer.h"
#include "platform/video/Video.h"

namespace sizzlyn {

/// Plays the pictures of a video file, fitted into its object's rectangle. It runs in real time, since ads play over a
/// frozen game, and decodes only what is drawn. At the end the last picture stays, unless it loops.
class VideoPlayer final : public Graphic {
public:
    bool loop = false;

    /// False, with nothing shown, when the file is no playable video.
    bool Play(const Files::Path& file);
    void Stop();
    bool IsPlaying() const { return video && (loop || position < video->Duration()); }

    void Draw(const Painter& painter) override;
    Rect Bounds() const override { return video ? Fitted(video->Size()) : Rect{}; }

private:
    void OnUpdate() override;

    std::unique_ptr<IVideo> video;
    std::unique_ptr<ITexture> texture;
    double position = 0;
};

}  // namespace sizzlyn
