// The video module: the only code that sees FFmpeg, built apart from the game and loaded on first use.

#include <algorithm>
#include <cstring>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/video/VideoModule.h"

namespace sizzlyn {
namespace {

/// Plain containers only: a playlist or a script could make FFmpeg open other files.
constexpr const char* CONTAINERS = "mov,matroska,ogg,avi";
constexpr std::int64_t MAX_PIXELS = std::int64_t{4096} * 2304;
/// A machine that cannot keep up shows a late picture instead of stalling the game.
constexpr int MAX_FRAMES_PER_MOVE = 30;

// FFmpeg's free functions take the address of the pointer in order to null it; here that is the
// deleter's own copy.
template <class T, void (*FREE)(T**)>
struct Freer {
    void operator()(T* object) const { FREE(&object); }
};
template <class T, void (*FREE)(T**)>
using Owned = std::unique_ptr<T, Freer<T, FREE>>;
using Picture = Owned<AVFrame, av_frame_free>;

// Decodes one picture ahead: `shown` is the current one, and the time of `next` tells when it is
// due to be replaced. `Open` has to succeed before any other method is called, since they use the
// container, stream and codec without checking.
class FfmpegVideo final : public IVideo {
public:
    bool Open(const std::string& file) {
        if (!shown || !next || !converted || !packet || !OpenContainer(file) || !OpenCodec()) return false;
        hasNext = DecodeNext();
        if (!hasNext) return false;

        // A file's timestamps need not begin at 0. `TimeOf` subtracts this one, so the first
        // picture is at second 0.
        firstTimestamp = next->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : next->best_effort_timestamp;
        // The size is settled by the first picture; later ones of another size are scaled to it.
        frame.size = {next->width, next->height};
        frame.pixels.resize(static_cast<std::size_t>(next->width) * next->height);
        // Makes the first picture the shown one and decodes the second. In a file with a single
        // picture `hasNext` turns false here, which is no failure.
        Step();
        return Convert();
    }

    Size2i Size() const override { return frame.size; }
    // An unknown duration is a large negative number in FFmpeg, which becomes 0.
    double Duration() const override { return std::max(0.0, static_cast<double>(container->duration) / AV_TIME_BASE); }
    const Bitmap& Frame() const override { return frame; }

    bool MoveTo(double seconds) override {
        if (seconds < position) Rewind();
        // The time asked for, not that of the picture reached, so a move that stopped at the limit
        // is carried on by the next call.
        position = seconds;
        int steps = 0;
        // With pictures at 0, 0.04 and 0.08 and the first one shown, a move to 0.05 steps once:
        // 0.04 is due, 0.08 is not.
        for (; hasNext && TimeOf(*next) <= seconds && steps < MAX_FRAMES_PER_MOVE; ++steps) Step();
        return steps > 0 && Convert();
    }

private:
    bool OpenContainer(const std::string& file) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", CONTAINERS, 0);
        AVFormatContext* opened = nullptr;
        // The "file:" prefix keeps a name with a colon in it from being taken for a protocol. The
        // result can be ignored, because `opened` stays null on failure.
        avformat_open_input(&opened, ("file:" + file).c_str(), nullptr, &options);
        // Opening leaves the options it did not use in the dictionary, so it is freed in either
        // case.
        av_dict_free(&options);
        container.reset(opened);
        return opened && avformat_find_stream_info(opened, nullptr) >= 0;
    }

    bool OpenCodec() {
        const AVCodec* kind = nullptr;
        const int index = av_find_best_stream(container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (index < 0) return false;
        stream = container->streams[index];

        codec.reset(avcodec_alloc_context3(kind));
        if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0) return false;
        // Makes the decoder refuse larger pictures before it allocates memory for them.
        codec->max_pixels = MAX_PIXELS;
        return avcodec_open2(codec.get(), kind, nullptr) >= 0;
    }

    double TimeOf(const AVFrame& picture) const {
        // Subtracted as doubles, because a missing timestamp is the smallest 64-bit integer and
        // could overflow. Such a picture counts as long due and is stepped over to at once.
        const double ticks = static_cast<double>(picture.best_effort_timestamp) - static_cast<double>(firstTimestamp);
        return ticks * av_q2d(stream->time_base);
    }

    /// False at the end of the file, or where it is damaged beyond reading.
    bool DecodeNext() {
        for (;;) {
            const int result = avcodec_receive_frame(codec.get(), next.get());
            // EAGAIN asks for more input. Anything else settles it: 0 is a picture, the rest the
            // end or an error.
            if (result != AVERROR(EAGAIN)) return result == 0;
            if (av_read_frame(container.get(), packet.get()) < 0) {
                // At the end of the file an empty packet tells the decoder to hand out the
                // pictures it still holds back.
                if (avcodec_send_packet(codec.get(), nullptr) < 0) return false;
            } else if (packet->stream_index == stream->index) {
                // The result is not checked, so a packet the decoder refuses is passed over and
                // reading goes on.
                avcodec_send_packet(codec.get(), packet.get());
            }
            av_packet_unref(packet.get());
        }
    }

    void Step() {
        // The swap reuses the old picture's frame for decoding. At the end of the file `shown`
        // keeps the last picture, and `hasNext` guards the empty `next`.
        std::swap(shown, next);
        hasNext = DecodeNext();
    }

    void Rewind() {
        // If the file cannot seek, both pictures stay, and `MoveTo` goes on from where it is.
        if (av_seek_frame(container.get(), stream->index, firstTimestamp, AVSEEK_FLAG_BACKWARD) < 0) return;
        // Drops what was decoded ahead at the old place, and lets a decoder that had reached the
        // end take packets again.
        avcodec_flush_buffers(codec.get());
        hasNext = DecodeNext();
    }

    /// The scaler writes past the end of a row, so it is given a padded picture of its own to fill.
    bool Convert() {
        // The call either returns the old context or frees it and makes a new one, so ownership
        // has to be released to it first.
        scaler.reset(sws_getCachedContext(scaler.release(), shown->width, shown->height,
                                          static_cast<AVPixelFormat>(shown->format), frame.size.x, frame.size.y,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler || sws_scale_frame(scaler.get(), converted.get(), shown.get()) < 0) return false;
        // Copied row by row, because `linesize` may be longer than the pixels of a row, while
        // `frame` has no gaps.
        for (int y = 0; y < frame.size.y; ++y) {
            std::memcpy(&frame.pixels[static_cast<std::size_t>(y) * frame.size.x],
                        converted->data[0] + static_cast<std::ptrdiff_t>(y) * converted->linesize[0],
                        frame.size.x * sizeof(Bitmap::Pixel));
        }
        return true;
    }

    Owned<AVFormatContext, avformat_close_input> container;
    // Belongs to `container`.
    AVStream* stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler{nullptr, sws_freeContext};
    Picture shown{av_frame_alloc()};
    Picture next{av_frame_alloc()};
    Picture converted{av_frame_alloc()};
    bool hasNext = false;
    std::int64_t firstTimestamp = 0;
    double position = 0;
    Bitmap frame;
};

}  // namespace
}  // namespace sizzlyn

// `video` is assigned only after `Open` has succeeded; otherwise the half-open object is destroyed
// here.
void SizzlynOpenVideo(const char* file, std::unique_ptr<sizzlyn::IVideo>& video) {
    av_log_set_level(AV_LOG_QUIET);
    auto opened = std::make_unique<sizzlyn::FfmpegVideo>();
    if (opened->Open(file)) video = std::move(opened);
}
