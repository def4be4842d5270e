#pragma once

#include <memory>

#include "platform/graphics/Bitmap.h"
#include "platform/storage/Files.h"

namespace sizzlyn {

/// The pictures of an open video file.
class IVideo {
public:
    virtual ~IVideo() = default;

    virtual Size2i Size() const = 0;
    /// In seconds; 0 when the file does not say.
    virtual double Duration() const = 0;
    /// Moves to the picture that shows at a time, forward or back; past the end that is the last one. True when
    /// `Frame` has changed.
    virtual bool MoveTo(double seconds) = 0;
    virtual const Bitmap& Frame() const = 0;
};

class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;

    /// Opens a local file at its first picture. The file may have come from the network: one that is no playable
    /// video gives null and a warning.
    virtual std::unique_ptr<IVideo> Open(const Files::Path& file) = 0;
};

/// FFmpeg takes long to load, so it lives in a module of its own that the first `Open` brings in.
std::unique_ptr<IVideoDecoder> MakeFfmpegDecoder();

}  // namespace sizzlyn
