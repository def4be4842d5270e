/*
 * Shows a video by keeping its own clock: `OnUpdate` advances `position`, and `Draw` moves the
 * video there and uploads the picture if it has changed.
 */
#include "engine/widgets/VideoPlayer.h"

#include <cmath>

#include "engine/Host.h"
#include "engine/draw/Painter.h"

namespace sizzlyn {

bool VideoPlayer::Play(const Files::Path& file) {
    // Comes first, so that a file that fails to open leaves no old picture behind.
    Stop();
    video = Host().video->Open(file);
    return video != nullptr;
}

void VideoPlayer::Stop() {
    video.reset();
    texture.reset();
    position = 0;
}

void VideoPlayer::OnUpdate() {
    if (!video) return;
    // A hitch or a spell in the background skips nothing.
    position += std::min(Time::Delta(TimeBase::Real), FrameClock::LONGEST_GAME_FRAME);
    if (loop && video->Duration() > 0) position = std::fmod(position, video->Duration());
}

void VideoPlayer::Draw(const Painter& painter) {
    if (!video) return;
    const bool hasChanged = video->MoveTo(position);
    // Made at the first draw after `Play`, since `Stop` drops the texture along with its video.
    if (!texture) {
        texture = Host().renderer->CreateTexture(video->Frame());
    } else if (hasChanged) {
        texture->Update(video->Frame());
    }
    painter.DrawTexture(*texture, Bounds(), color);
}

}  // namespace sizzlyn
