#pragma once

#include "platform/video/Video.h"

/// All that the video module exports. Leaves `video` null when the file cannot be played.
extern "C" [[gnu::visibility("default")]] void SizzlynOpenVideo(const char* file,
                                                                std::unique_ptr<sizzlyn::IVideo>& video);
