/*
 * Demuxes and decodes a video with FFmpeg, from bytes in memory or from a file, into BGRA pictures
 * and 16-bit sound in the requested rate and channel count. openBytes() and openFile() build an
 * Impl, whose open() checks the limits and sets up the decoders. Each next() then reads packets
 * until one decoder yields a frame, and returns that picture or sound. A failure is kept as text
 * in the Impl, and a non-empty text makes later next() calls return Error.
 */
#include "platform/media/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform::media {

namespace {

constexpr int IO_BUFFER_BYTES = 32 * 1024;
// Demuxers and decoders a story video may use; anything else in hostile bytes is refused before
// FFmpeg's long tail of parsers sees it.
constexpr const char* FORMAT_WHITELIST = "mov,mp4,m4a,3gp,3g2,mj2,flv";
// FFmpeg's decoder names, separated by commas. The list is given to the demuxer, which opens
// decoders itself while probing, and again to each decoder openCodec() opens.
constexpr const char* CODEC_WHITELIST = "mpeg4,h264,aac,pcm_s16le,pcm_s16be,mp3,flv,mp2";

// FFmpeg's own log would print every complaint about hostile bytes; failures reach the caller.
void quietLog() {
    // A static local's initializer runs once, even when several threads open videos at the same
    // time; boundBlocks() relies on the same.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    static_cast<void>(quiet);
}

// The demuxer sizes its tables from the file's headers: 1.6 KB of hostile MP4 once asked for a
// block of 939 MB. No picture within the limits needs blocks anywhere near that (a 4096 x 4096 RGBA
// picture takes 64 MB), so FFmpeg's blocks are bounded for the process, and such a file fails with
// "out of memory" instead of taking the device's memory.
constexpr std::size_t MAX_BLOCK_BYTES = std::size_t(128) << 20;

void boundBlocks() {
    static const bool bounded = [] {
        av_max_alloc(MAX_BLOCK_BYTES);
        return true;
    }();
    static_cast<void>(bounded);
}

std::string avText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The input that readMemory() and seekMemory() work on. It shares ownership of the bytes, so they
// live as long as the decoder, and position stays within 0 and their size.
struct MemoryInput {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::int64_t position = 0;
};

// FFmpeg's read callback. With 100000 bytes and position 98304, a request for 32768 copies the
// last 1696; the next call returns AVERROR_EOF, since the end must be told by that code and not by
// 0.
int readMemory(void* opaque, std::uint8_t* buffer, int size) {
    auto& in = *static_cast<MemoryInput*>(opaque);
    const auto total = static_cast<std::int64_t>(in.bytes->size());
    const std::int64_t left = total - in.position;
    if (left <= 0) {
        return AVERROR_EOF;
    }
    const auto n = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buffer, in.bytes->data() + in.position, static_cast<std::size_t>(n));
    in.position += n;
    return n;
}

// FFmpeg's seek callback. A refused target leaves the position as it was.
std::int64_t seekMemory(void* opaque, std::int64_t offset, int whence) {
    auto& in = *static_cast<MemoryInput*>(opaque);
    const auto total = static_cast<std::int64_t>(in.bytes->size());
    // AVSEEK_SIZE is a question, not a move: it asks for the total size and must leave the
    // position alone.
    if ((whence & AVSEEK_SIZE) != 0) {
        return total;
    }
    std::int64_t target = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = in.position + offset;
        break;
    case SEEK_END:
        target = total + offset;
        break;
    default:
        return -1;
    }
    // The very end is a valid target; the next read there reports the end of the file.
    if (target < 0 || target > total) {
        return -1;
    }
    in.position = target;
    return target;
}

} // namespace

// Owns every FFmpeg object of one open video. The members may be filled only in part when open()
// fails, and the destructor copes with any such state, so the openers simply drop the Impl.
struct VideoDecoder::Impl {
    VideoAudioFormat audioFormat;
    VideoLimits limits;
    std::unique_ptr<MemoryInput> memory;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    SwsContext* scaler = nullptr;
    // Where the converter writes a picture, rows spaced wider than the picture (see convertPicture).
    std::vector<std::uint8_t> converted;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    bool demuxEnded = false;
    // Drained means that the decoder has nothing more to give. Both start true, so that a video
    // without sound counts its sound as finished; open() clears the flag of each stream it sets
    // up.
    bool videoDrained = true;
    bool audioDrained = true;
    // Pictures converted so far. A seek does not reset it; it stands in for a missing timestamp or
    // frame rate.
    std::int64_t frameCount = 0;
    double frameRate = 0;
    double durationMs = 0;
    std::string error;

    ~Impl() {
        sws_freeContext(scaler);
        swr_free(&resampler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        // Closing the input leaves a custom io alone, so io is freed after it, and its buffer
        // through io->buffer, because FFmpeg may have replaced the one it was given. For a file,
        // io is null and this call closes the file. The MemoryInput goes last, as a member.
        avformat_close_input(&format);
        if (io != nullptr) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    // Returns false so that a caller can record the reason and leave in one statement.
    bool fail(std::string text) {
        error = std::move(text);
        return false;
    }

    // Fills the caller's pointer even when it fails later on, so the caller owns a half-opened
    // context: the picture's is freed by the destructor, the sound's by open().
    bool openCodec(int index, AVCodecContext*& context) {
        const AVCodecParameters* parameters = format->streams[index]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (codec == nullptr) {
            return fail("no decoder for the stream");
        }
        context = avcodec_alloc_context3(codec);
        if (context == nullptr || avcodec_parameters_to_context(context, parameters) < 0) {
            return fail("the stream's parameters do not fit its decoder");
        }
        // One thread: the worker is already off the main loop, and frames come out in one order.
        context->thread_count = 1;
        // Tells the decoder the unit of the packets' timestamps.
        context->pkt_timebase = format->streams[index]->time_base;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "codec_whitelist", CODEC_WHITELIST, 0);
        const int rc = avcodec_open2(context, codec, &options);
        // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success
        // and failure alike.
        av_dict_free(&options);
        if (rc < 0) {
            return fail("the decoder did not open: " + avText(rc));
        }
        return true;
    }

    // A null path means that format already carries the memory input. Stream count, picture size
    // and duration are checked before this code opens its own decoders. When avformat_open_input()
    // fails it frees the format and nulls the pointer, so the destructor does not free it twice.
    bool open(const char* path) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", FORMAT_WHITELIST, 0);
        av_dict_set(&options, "codec_whitelist", CODEC_WHITELIST, 0);
        // Only plain files may be opened by name, including whatever a file itself refers to.
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        int rc = avformat_open_input(&format, path, nullptr, &options);
        av_dict_free(&options);
        if (rc < 0) {
            return fail("not a video file: " + avText(rc));
        }
        // Checked before the probing below, which reads and may decode data of the streams.
        if (format->nb_streams > limits.maxStreams) {
            return fail("too many streams in the file");
        }
        rc = avformat_find_stream_info(format, nullptr);
        if (rc < 0) {
            return fail("the streams could not be read: " + avText(rc));
        }
        videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoIndex < 0) {
            return fail("no picture stream in the file");
        }
        const AVCodecParameters* v = format->streams[videoIndex]->codecpar;
        if (v->width <= 0 || v->height <= 0 || v->width > limits.maxWidth || v->height > limits.maxHeight) {
            return fail("picture size out of bounds");
        }
        if (format->duration != AV_NOPTS_VALUE) {
            // AV_TIME_BASE counts microseconds: a duration of 12500000 becomes 12500 ms. An
            // unknown duration stays 0 and passes the check.
            durationMs = static_cast<double>(format->duration) / (AV_TIME_BASE / 1000.0);
        }
        if (durationMs > limits.maxDurationMs || durationMs < 0) {
            return fail("duration out of bounds");
        }
        const AVRational rate = format->streams[videoIndex]->avg_frame_rate;
        // A zero denominator means an unknown rate, kept as 0; 30000/1001 gives about 29.97.
        frameRate = rate.den != 0 ? av_q2d(rate) : 0;
        if (!openCodec(videoIndex, video)) {
            return false;
        }
        videoDrained = false;
        // Naming the picture stream as related makes FFmpeg prefer sound that belongs to it.
        const int a = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
        if (a >= 0) {
            AVCodecContext* context = nullptr;
            if (openCodec(a, context) && context->sample_rate > 0 && context->sample_rate <= 384000 &&
                context->ch_layout.nb_channels > 0 && context->ch_layout.nb_channels <= 8) {
                // Handed to the member before the resampler is made, so that the destructor frees
                // it if that fails.
                audio = context;
                audioIndex = a;
                audioDrained = false;
                AVChannelLayout out = {};
                av_channel_layout_default(&out, audioFormat.channels);
                // Converts to interleaved 16-bit samples at the caller's rate and channel count,
                // whatever the decoder puts out.
                rc =
                    swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, audioFormat.rate,
                                        &audio->ch_layout, audio->sample_fmt, audio->sample_rate, 0, nullptr);
                av_channel_layout_uninit(&out);
                if (rc < 0 || swr_init(resampler) < 0) {
                    return fail("the sound cannot be resampled");
                }
            } else {
                // A picture without its sound still plays.
                avcodec_free_context(&context);
                // openCodec() may have left a text here, and next() would take it for a failure of
                // the whole video.
                error.clear();
            }
        }
        // Everything else in the file is never read.
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            if (static_cast<int>(i) != videoIndex && static_cast<int>(i) != audioIndex) {
                format->streams[i]->discard = AVDISCARD_ALL;
            }
        }
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        return packet != nullptr && frame != nullptr;
    }

    // Turns the decoded frame into a tightly packed picture with its time and number. The size is
    // checked for each picture, because the stream can change it after open() checked the
    // header's.
    bool convertPicture(VideoFrame& out) {
        if (frame->width != video->width || frame->height != video->height || frame->width <= 0 ||
            frame->height <= 0 || frame->width > limits.maxWidth || frame->height > limits.maxHeight) {
            return fail("the picture changed its size");
        }
        // Reuses the scaler while size and pixel format stay the same, and replaces it when they
        // change.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                      AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler == nullptr) {
            return fail("the picture's pixel format cannot be converted");
        }
        out.width = frame->width;
        out.height = frame->height;
        // The converter writes whole blocks of pixels, past the end of a row whose width is no
        // multiple of its block (a picture 44 pixels wide overran the frame's pixels): it writes into
        // rows with room to spare and a spare row after them, and the pictures are copied out.
        const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4;
        // Rounds the row up to 64 bytes and adds 64 more. A picture 44 pixels wide has rows of 176
        // bytes, rounded to 192, so its stride is 256.
        const std::size_t stride = (rowBytes + 63) / 64 * 64 + 64;
        converted.resize(stride * static_cast<std::size_t>(out.height + 1));
        std::uint8_t* planes[4] = {converted.data(), nullptr, nullptr, nullptr};
        int strides[4] = {static_cast<int>(stride), 0, 0, 0};
        if (sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides) !=
            frame->height) {
            return fail("the picture could not be converted");
        }
        // BGRA bytes in memory are 0xAARRGGBB words on the little-endian machines we run on.
        out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        // Copied row by row to leave the padding behind: out.pixels has exactly width words per
        // row.
        for (int y = 0; y < out.height; ++y) {
            std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width),
                        converted.data() + static_cast<std::size_t>(y) * stride, rowBytes);
        }
        const AVRational base = format->streams[videoIndex]->time_base;
        const std::int64_t pts = frame->best_effort_timestamp;
        if (pts != AV_NOPTS_VALUE) {
            // The timestamp counts units of the stream's time base: 1024 at 1/12288 s is about
            // 83.3 ms.
            out.timeMs = static_cast<double>(pts) * av_q2d(base) * 1000.0;
        } else {
            // Without a timestamp the time comes from the count: picture 50 at 25 a second lands
            // at 2000 ms. With no frame rate either, it is 0.
            out.timeMs = frameRate > 0 ? static_cast<double>(frameCount) * 1000.0 / frameRate : 0;
        }
        // The number follows the time, so that it stays right after a seek.
        out.number = frameRate > 0 ? std::llround(out.timeMs * frameRate / 1000.0) : frameCount;
        ++frameCount;
        return true;
    }

    // Appends to the samples already there: it grows the vector to the most the resampler may
    // give, converts in place, and trims it to what came out. On a failed conversion the vector
    // gets its old size back.
    bool convertSound(std::vector<std::int16_t>& samples) {
        // An upper bound in sample frames, counting those the resampler still holds from earlier
        // calls. The limit of 1048576 keeps a broken frame from asking for a huge buffer.
        const int capacity = swr_get_out_samples(resampler, frame->nb_samples);
        if (capacity < 0 || capacity > 1 << 20) {
            return fail("the sound could not be resampled");
        }
        const std::size_t base = samples.size();
        samples.resize(base +
                       static_cast<std::size_t>(capacity) * static_cast<std::size_t>(audioFormat.channels));
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + base);
        const int n = swr_convert(resampler, &out, capacity,
                                  const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        if (n < 0) {
            samples.resize(base);
            return fail("the sound could not be resampled");
        }
        // swr_convert() counts sample frames: 1024 of them in stereo leave 2048 new values.
        samples.resize(base + static_cast<std::size_t>(n) * static_cast<std::size_t>(audioFormat.channels));
        return true;
    }

    // Takes one decoded frame from either decoder when there is one.
    Step receive(VideoFrame& out, std::vector<std::int16_t>& samples, bool& got) {
        // Tells the two meanings of End apart: with got false it only says that neither decoder
        // has a frame right now, and next() goes on reading. Pictures are asked for first, so
        // sound waits while a picture is ready.
        got = false;
        if (!videoDrained) {
            const int rc = avcodec_receive_frame(video, frame);
            if (rc == 0) {
                got = true;
                const bool ok = convertPicture(out);
                av_frame_unref(frame);
                return ok ? Step::Video : Step::Error;
            }
            // EOF comes once a decoder was sent its end and has given its last frame. EAGAIN means
            // that it needs another packet, and control falls through to the sound.
            if (rc == AVERROR_EOF) {
                videoDrained = true;
            } else if (rc != AVERROR(EAGAIN)) {
                fail("the picture did not decode: " + avText(rc));
                return Step::Error;
            }
        }
        if (!audioDrained) {
            const int rc = avcodec_receive_frame(audio, frame);
            if (rc == 0) {
                got = true;
                const bool ok = convertSound(samples);
                av_frame_unref(frame);
                return ok ? Step::Audio : Step::Error;
            }
            if (rc == AVERROR_EOF) {
                audioDrained = true;
            } else if (rc != AVERROR(EAGAIN)) {
                // Broken sound does not stop the picture.
                audioDrained = true;
            }
        }
        return Step::End;
    }

    // Each round first tries to take a frame and reads one packet only when neither decoder had
    // any. Several packets may go by before a frame comes out, since decoders hold pictures back
    // to reorder them.
    Step next(VideoFrame& out, std::vector<std::int16_t>& samples) {
        if (!error.empty()) {
            return Step::Error;
        }
        for (;;) {
            bool got = false;
            const Step step = receive(out, samples, got);
            if (got || step == Step::Error) {
                return step;
            }
            if (videoDrained && audioDrained) {
                return Step::End;
            }
            if (demuxEnded) {
                // Both decoders were sent their end and gave all they had.
                return Step::End;
            }
            const int rc = av_read_frame(format, packet);
            if (rc == AVERROR_EOF) {
                demuxEnded = true;
                // A null packet puts a decoder into draining: the following rounds collect the
                // frames it held back, until it reports EOF. Without it the last pictures could be
                // lost.
                avcodec_send_packet(video, nullptr);
                if (audio != nullptr) {
                    avcodec_send_packet(audio, nullptr);
                }
                continue;
            }
            if (rc < 0) {
                fail("the file could not be read: " + avText(rc));
                return Step::Error;
            }
            int sent = 0;
            // receive() has just found the decoders without a frame, so they are ready for input.
            // A picture packet that fails ends the video with an error, whereas a failing sound
            // packet ends just the sound.
            if (packet->stream_index == videoIndex) {
                sent = avcodec_send_packet(video, packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    av_packet_unref(packet);
                    fail("the picture did not decode: " + avText(sent));
                    return Step::Error;
                }
            } else if (packet->stream_index == audioIndex && !audioDrained) {
                if (avcodec_send_packet(audio, packet) < 0) {
                    audioDrained = true;
                }
            }
            // av_read_frame() hands out a new reference each time, so it is released whether or
            // not the packet was used.
            av_packet_unref(packet);
        }
    }

    // Moves to a point at or before the time, from which decoding can start. The next pictures may
    // therefore be earlier than asked: a seek to 1500 ms can resume at 0, and timeMs tells the
    // caller where it is. Negative times count as 0. A failed seek records an error, after which
    // next() returns Error.
    bool seek(double ms) {
        const auto target = static_cast<std::int64_t>(std::max(0.0, ms) * (AV_TIME_BASE / 1000.0));
        // Stream -1 means that the times are in AV_TIME_BASE units, so 1500 ms is 1500000. The
        // target is also the upper bound, which rules out landing after it.
        const int rc = avformat_seek_file(format, -1, std::numeric_limits<std::int64_t>::min(), target,
                                          target, AVSEEK_FLAG_BACKWARD);
        if (rc < 0) {
            return fail("the file cannot seek: " + avText(rc));
        }
        // Flushing drops frames from before the seek and ends draining, so a video that played to
        // its end can be decoded again. The drained flags are cleared with it, which also gives
        // sound that broke off earlier another try.
        avcodec_flush_buffers(video);
        videoDrained = false;
        if (audio != nullptr) {
            avcodec_flush_buffers(audio);
            audioDrained = false;
            // Initializing the resampler again throws away the samples it held from the old
            // position.
            swr_init(resampler);
        }
        demuxEnded = false;
        return true;
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header does
// not have.
VideoDecoder::~VideoDecoder() = default;

// Returns null on failure, with the reason in error when the caller passed one. Each early return
// drops the Impl, whose destructor frees what was made so far.
std::unique_ptr<VideoDecoder> VideoDecoder::openBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                                      const VideoAudioFormat& audio, std::string* error,
                                                      const VideoLimits& limits) {
    quietLog();
    boundBlocks();
    auto impl = std::make_unique<Impl>();
    impl->audioFormat = audio;
    impl->limits = limits;
    if (!bytes || bytes->empty()) {
        if (error != nullptr) {
            *error = "no bytes";
        }
        return nullptr;
    }
    // On the heap, because FFmpeg keeps its raw address for the callbacks and it must not move
    // when the Impl changes owner.
    impl->memory = std::make_unique<MemoryInput>();
    impl->memory->bytes = std::move(bytes);
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(IO_BUFFER_BYTES));
    // The 0 makes the context read-only, hence no write callback.
    impl->io =
        avio_alloc_context(buffer, IO_BUFFER_BYTES, 0, impl->memory.get(), &readMemory, nullptr, &seekMemory);
    impl->format = avformat_alloc_context();
    if (impl->io == nullptr || impl->format == nullptr) {
        if (impl->io == nullptr) {
            // Without a context nothing owns the buffer yet; otherwise the Impl's destructor frees
            // it along with io.
            av_free(buffer);
        }
        if (error != nullptr) {
            *error = "out of memory";
        }
        return nullptr;
    }
    impl->format->pb = impl->io;
    // Marks io as the caller's, so that closing the format does not free it as well.
    impl->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (!impl->open(nullptr)) {
        if (error != nullptr) {
            *error = impl->error;
        }
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

// Leaves memory and io null: FFmpeg opens the file itself and closes it with the format.
std::unique_ptr<VideoDecoder> VideoDecoder::openFile(const std::string& path, const VideoAudioFormat& audio,
                                                     std::string* error, const VideoLimits& limits) {
    quietLog();
    boundBlocks();
    auto impl = std::make_unique<Impl>();
    impl->audioFormat = audio;
    impl->limits = limits;
    if (!impl->open(path.c_str())) {
        if (error != nullptr) {
            *error = impl->error;
        }
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

// The openers hand out a decoder only after open() succeeded, so the picture's context is never
// null here.
int VideoDecoder::width() const {
    return impl_->video->width;
}
int VideoDecoder::height() const {
    return impl_->video->height;
}
// 0 when the file does not tell its duration; frameRate() does likewise for an unknown rate.
double VideoDecoder::durationMs() const {
    return impl_->durationMs;
}
double VideoDecoder::frameRate() const {
    return impl_->frameRate;
}
bool VideoDecoder::hasAudio() const {
    return impl_->audio != nullptr;
}
const std::string& VideoDecoder::error() const {
    return impl_->error;
}
// Sound is added to the end of samples, so the caller empties the vector once it has used them. A
// picture overwrites frame, whose pixel storage is reused when the size stays the same.
VideoDecoder::Step VideoDecoder::next(VideoFrame& frame, std::vector<std::int16_t>& samples) {
    return impl_->next(frame, samples);
}
bool VideoDecoder::seek(double ms) {
    return impl_->seek(ms);
}

} // namespace platform::media
