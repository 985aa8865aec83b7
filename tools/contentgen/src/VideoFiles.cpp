/*
 * Encodes small test videos to MP4 in memory and reads a frame's number back from a shown picture.
 * drawFrame paints the number as a row of white and black blocks, the encoders turn pictures and a
 * sine tone into packets, and the muxer writes those through callbacks into a growing byte vector.
 * Writer and reader both take the block positions from blocksOf, so a change of layout there
 * reaches both. The specs at the end say which videos exist and where they go.
 */
#include "VideoFiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace contentgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SOUND_RATE = 44100;

// The muxer writes the index at the end and patches sizes at the start: it needs to seek.
struct MemoryOutput {
    std::vector<std::uint8_t> bytes;
    // Kept apart from the size of the bytes, because the muxer goes back to overwrite what it has
    // already written.
    std::int64_t position = 0;
};

// Writes at the current position and grows the vector only when the end passes it. With 100 bytes
// held and the position at 40, writing 8 bytes replaces bytes 40 to 47 and the size stays 100. The
// returned size tells FFmpeg that everything was taken.
int writeMemory(void* opaque, std::uint8_t* data, int size) {
    auto& out = *static_cast<MemoryOutput*>(opaque);
    const auto end = static_cast<std::size_t>(out.position) + static_cast<std::size_t>(size);
    if (out.bytes.size() < end) {
        out.bytes.resize(end);
    }
    std::memcpy(out.bytes.data() + out.position, data, static_cast<std::size_t>(size));
    out.position = static_cast<std::int64_t>(end);
    return size;
}

std::int64_t seekMemory(void* opaque, std::int64_t offset, int whence) {
    auto& out = *static_cast<MemoryOutput*>(opaque);
    // This request asks for the total size and must leave the position where it is.
    if ((whence & AVSEEK_SIZE) != 0) {
        return static_cast<std::int64_t>(out.bytes.size());
    }
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        out.position = offset;
        break;
    case SEEK_CUR:
        out.position += offset;
        break;
    case SEEK_END:
        out.position = static_cast<std::int64_t>(out.bytes.size()) + offset;
        break;
    default:
        return -1;
    }
    return out.position;
}

// Turns a negative FFmpeg result into an exception with FFmpeg's own text. Zero and positive
// results pass, since some calls report success with a positive value.
void check(int rc, const char* what) {
    if (rc < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(rc, text, sizeof text);
        throw std::runtime_error(std::string("video encoding: ") + what + ": " + text);
    }
}

// Where the blocks lie: a band across the middle, one block per bit, with a margin of half a block.
struct Blocks {
    int x0, y0, w, h;
};
// The spare block width in the divisor becomes the side margins. If the number had 10 bits, a 320
// x 180 picture would get blocks 320 / 11 = 29 wide and 60 high, the first at x = (320 - 290) / 2
// = 15 and y = 60.
Blocks blocksOf(int width, int height) {
    const int w = width / (VIDEO_NUMBER_BITS + 1);
    const int h = height / 3;
    return {(width - w * VIDEO_NUMBER_BITS) / 2, (height - h) / 2, w, h};
}

// The bytes a block fills across one row once its gap is taken off: none for a block narrower than
// its gap (a picture under 44 pixels wide, whose blocks cannot be told apart anyway).
std::size_t filled(int blockWidth, int gap) {
    return static_cast<std::size_t>(std::max(0, blockWidth - gap));
}

void drawFrame(AVFrame* frame, int number) {
    const int width = frame->width;
    const int height = frame->height;
    // Dark blue in BT.601 limited range: Y 40, U 170, V 110.
    for (int y = 0; y < height; ++y) {
        // Filled row by row, because linesize may be larger than the visible width.
        std::memset(frame->data[0] + y * frame->linesize[0], 40, static_cast<std::size_t>(width));
    }
    for (int y = 0; y < height / 2; ++y) {
        std::memset(frame->data[1] + y * frame->linesize[1], 170, static_cast<std::size_t>(width / 2));
        std::memset(frame->data[2] + y * frame->linesize[2], 110, static_cast<std::size_t>(width / 2));
    }
    const Blocks b = blocksOf(width, height);
    for (int bit = 0; bit < VIDEO_NUMBER_BITS; ++bit) {
        // The highest bit is drawn leftmost, so 5 ends in the blocks white, black, white. Bits
        // above VIDEO_NUMBER_BITS are not drawn.
        const bool on = ((number >> (VIDEO_NUMBER_BITS - 1 - bit)) & 1) != 0;
        const int x0 = b.x0 + bit * b.w;
        // A 2-pixel gap between blocks keeps their centres clean.
        for (int y = b.y0; y < b.y0 + b.h; ++y) {
            std::memset(frame->data[0] + y * frame->linesize[0] + x0 + 2, on ? 235 : 16, filled(b.w, 4));
        }
        for (int y = b.y0 / 2; y < (b.y0 + b.h) / 2; ++y) {
            // Neutral chroma makes the blocks grey-scale. With the background's blue left in them,
            // readFrameNumber would take them for a picture without blocks. The chroma planes have
            // half the size, so one pixel of gap here matches two in the luma plane.
            std::memset(frame->data[1] + y * frame->linesize[1] + x0 / 2 + 1, 128, filled(b.w / 2, 2));
            std::memset(frame->data[2] + y * frame->linesize[2] + x0 / 2 + 1, 128, filled(b.w / 2, 2));
        }
    }
}

// Owns the FFmpeg objects of one encoding, so that an exception from check at any step still frees
// them. The two streams belong to the format context and are released with it.
struct Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVIOContext* io = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    MemoryOutput output;

    ~Encoder() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format != nullptr) {
            avformat_free_context(format);
        }
        if (io != nullptr) {
            // The buffer is freed through the context, since FFmpeg may have replaced the one it
            // was given; avio_context_free does not free it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    // Moves every packet the codec has ready into the file. EAGAIN means that it wants more input,
    // EOF that a flush is complete. Running this after each sent frame keeps the codec's output
    // from filling up and refusing the next one.
    void drain(AVCodecContext* codec, AVStream* stream) {
        for (;;) {
            const int rc = avcodec_receive_packet(codec, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) {
                return;
            }
            check(rc, "receive packet");
            // The muxer may choose its own stream time base when it writes the header. From 1/30
            // to 1/15360, for instance, timestamp 3 becomes 1536.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format, packet), "write packet");
        }
    }
};

} // namespace

// Sets up the muxer and the codecs, writes the header, feeds pictures and sound in step, flushes
// both codecs and writes the trailer. This order is fixed: the streams must exist before the
// header, and the last packets must be out before the trailer. Failures that are detected throw
// std::runtime_error.
std::vector<std::uint8_t> encodeVideo(const VideoFileSpec& spec) {
    av_log_set_level(AV_LOG_ERROR);
    Encoder e;
    check(avformat_alloc_output_context2(&e.format, nullptr, "mp4", nullptr), "output");
    // Leaves out data that varies between library builds; together with the codecs' own flag and
    // single threads it keeps the output repeatable.
    e.format->flags |= AVFMT_FLAG_BITEXACT;
    constexpr int IO_BYTES = 64 * 1024;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(IO_BYTES));
    e.io = avio_alloc_context(buffer, IO_BYTES, 1, &e.output, nullptr, &writeMemory, &seekMemory);
    e.format->pb = e.io;
    e.format->flags |= AVFMT_FLAG_CUSTOM_IO;

    const AVCodec* mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (mpeg4 == nullptr) {
        throw std::runtime_error("video encoding: no MPEG-4 encoder");
    }
    e.video = avcodec_alloc_context3(mpeg4);
    e.video->width = spec.width;
    e.video->height = spec.height;
    e.video->time_base = AVRational{1, spec.fps};
    e.video->framerate = AVRational{spec.fps, 1};
    e.video->pix_fmt = AV_PIX_FMT_YUV420P;
    e.video->gop_size = spec.keyFrameInterval;
    // Without B-frames the packets leave the encoder in display order.
    e.video->max_b_frames = 0;
    e.video->thread_count = 1;
    // QSCALE makes the encoder hold the fixed quantiser 4 set below instead of aiming at a bit
    // rate. GLOBAL_HEADER puts the codec's configuration in its extradata, where MP4 expects it,
    // rather than in the packets.
    e.video->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER;
    e.video->global_quality = FF_QP2LAMBDA * 4;
    check(avcodec_open2(e.video, mpeg4, nullptr), "open video encoder");
    e.videoStream = avformat_new_stream(e.format, nullptr);
    e.videoStream->time_base = e.video->time_base;
    e.videoStream->avg_frame_rate = e.video->framerate;
    // Copied after the codec is opened, because opening fills in the extradata.
    check(avcodec_parameters_from_context(e.videoStream->codecpar, e.video), "video parameters");

    if (spec.sound) {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (aac == nullptr) {
            throw std::runtime_error("video encoding: no AAC encoder");
        }
        e.audio = avcodec_alloc_context3(aac);
        e.audio->sample_rate = SOUND_RATE;
        e.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&e.audio->ch_layout, 1);
        e.audio->bit_rate = 64000;
        // One tick is one sample, so a sound frame's pts is simply the count of samples before it.
        e.audio->time_base = AVRational{1, SOUND_RATE};
        e.audio->thread_count = 1;
        e.audio->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(e.audio, aac, nullptr), "open sound encoder");
        e.audioStream = avformat_new_stream(e.format, nullptr);
        e.audioStream->time_base = e.audio->time_base;
        check(avcodec_parameters_from_context(e.audioStream->codecpar, e.audio), "sound parameters");
    }

    AVDictionary* options = nullptr;
    check(avformat_write_header(e.format, &options), "header");
    av_dict_free(&options);
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();

    const int frames = static_cast<int>(std::lround(spec.seconds * spec.fps));
    const std::int64_t totalSamples = std::llround(spec.seconds * SOUND_RATE);
    std::int64_t samplesDone = 0;
    AVFrame* sound = spec.sound ? av_frame_alloc() : nullptr;
    // Frees the sound frame on an exception as well; it holds null for a silent video.
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> soundOwner(sound, [](AVFrame* f) { av_frame_free(&f); });

    // Sends whole codec frames until the sound reaches upTo, so it may run ahead by part of a
    // frame. The last frame is filled up with silence: with frames of 1024 samples, two seconds
    // are 88200 samples, and the 87th frame carries 136 of tone and 888 zeros. Without sound it
    // does nothing.
    auto writeSoundUpTo = [&](std::int64_t upTo) {
        while (sound != nullptr && samplesDone < std::min(upTo, totalSamples)) {
            const int n =
                static_cast<int>(std::min<std::int64_t>(e.audio->frame_size, totalSamples - samplesDone));
            av_frame_unref(sound);
            sound->format = e.audio->sample_fmt;
            sound->sample_rate = SOUND_RATE;
            check(av_channel_layout_copy(&sound->ch_layout, &e.audio->ch_layout), "layout");
            sound->nb_samples = e.audio->frame_size;
            check(av_frame_get_buffer(sound, 0), "sound buffer");
            auto* data = reinterpret_cast<float*>(sound->data[0]);
            for (int i = 0; i < e.audio->frame_size; ++i) {
                // Time comes from the running sample count, so the sine continues without a jump
                // from one frame to the next.
                const double t = static_cast<double>(samplesDone + i) / SOUND_RATE;
                data[i] = i < n ? static_cast<float>(0.5 * std::sin(2 * PI * spec.toneHz * t)) : 0.0F;
            }
            sound->pts = samplesDone;
            samplesDone += e.audio->frame_size;
            check(avcodec_send_frame(e.audio, sound), "send sound");
            e.drain(e.audio, e.audioStream);
        }
    };

    for (int i = 0; i < frames; ++i) {
        // The encoder may still hold a reference to the last picture, so each one gets a new
        // buffer; unref also clears the format and size, which are set again.
        av_frame_unref(e.frame);
        e.frame->format = AV_PIX_FMT_YUV420P;
        e.frame->width = spec.width;
        e.frame->height = spec.height;
        check(av_frame_get_buffer(e.frame, 0), "picture buffer");
        drawFrame(e.frame, i);
        e.frame->pts = i;
        check(avcodec_send_frame(e.video, e.frame), "send picture");
        e.drain(e.video, e.videoStream);
        // Keeps the sound level with the end of this picture, so that the muxer need not queue
        // much of either stream. At 30 pictures a second that is 1470 samples after the first and
        // 2940 after the second. Multiplying before dividing avoids a rounding error that adds up.
        writeSoundUpTo(static_cast<std::int64_t>(i + 1) * SOUND_RATE / spec.fps);
    }
    writeSoundUpTo(totalSamples);
    // A null frame tells the codec that no more input comes, so that drain then receives what it
    // held back.
    check(avcodec_send_frame(e.video, nullptr), "flush pictures");
    e.drain(e.video, e.videoStream);
    if (e.audio != nullptr) {
        check(avcodec_send_frame(e.audio, nullptr), "flush sound");
        e.drain(e.audio, e.audioStream);
    }
    check(av_write_trailer(e.format), "trailer");
    // Hands what is still in the IO buffer to writeMemory before the bytes are copied out.
    avio_flush(e.io);
    return e.output.bytes;
}

// Keeps the first half, rounded down: 1001 bytes become 500. The index at the end of the file is
// lost with the rest.
std::vector<std::uint8_t> corruptVideo(const std::vector<std::uint8_t>& good) {
    return {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)};
}

// Samples the pixel at the centre of each block on the band's middle row and returns -1 when the
// picture is missing, too small or without blocks. The size limits give every block at least one
// pixel each way. Rows must follow each other without padding, since width serves as the stride.
int readFrameNumber(const std::uint32_t* argb, int width, int height) {
    if (argb == nullptr || width < VIDEO_NUMBER_BITS + 1 || height < 3) {
        return -1;
    }
    const Blocks b = blocksOf(width, height);
    const int y = b.y0 + b.h / 2;
    int number = 0;
    for (int bit = 0; bit < VIDEO_NUMBER_BITS; ++bit) {
        const int x = b.x0 + bit * b.w + b.w / 2;
        const std::uint32_t p =
            argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        const int r = static_cast<int>((p >> 16) & 0xFF);
        const int g = static_cast<int>((p >> 8) & 0xFF);
        const int bl = static_cast<int>(p & 0xFF);
        const int luma = (r + g + bl) / 3;
        // A block is white or black; the blue background in its place means no blocks at all.
        if (std::abs(r - g) > 40 || std::abs(g - bl) > 40) {
            // The background converts to about R 0, G 26, B 113: green and blue differ by 87, well
            // over the 40 left for compression and scaling noise.
            return -1;
        }
        // The leftmost block is the highest bit: white, black, white gives 1, then 2, then 5.
        number = number * 2 + (luma > 128 ? 1 : 0);
    }
    return number;
}

// Built once and then unchanged, so callers may keep the reference and index into it.
const std::vector<StoryVideo>& storyVideos() {
    static const std::vector<StoryVideo> videos = [] {
        std::vector<StoryVideo> v;
        VideoFileSpec intro;
        intro.width = 320;
        intro.height = 180;
        // Long enough that a first start's script can skip it a few seconds in.
        intro.seconds = 8;
        intro.toneHz = 440;
        v.push_back({"intro", "app/assets/common/intro.mp4", intro});
        // The base the later entries copy, so a change here reaches each setting they do not
        // override.
        VideoFileSpec story;
        story.width = 240;
        story.height = 180;
        story.seconds = 6;
        story.toneHz = 660;
        v.push_back({"k1_qel_mid", "app/assets/ios/k1_qel_mid.mp4", story});
        VideoFileSpec cdn = story;
        cdn.toneHz = 550;
        cdn.seconds = 4;
        v.push_back({"k1_qel_end", "catalog/assets/videos/k1_qel_end.mp4", cdn});
        VideoFileSpec silent = story;
        silent.sound = false;
        silent.seconds = 2;
        v.push_back({"k2_vro_end", "app/assets/ios/k2_vro_end.mp4", silent});
        // The video of the generated "play_video" task: its ".mp4" is in the catalogue, its ".binary"
        // (what an Android device without GPU video asks for) is missing.
        VideoFileSpec task = story;
        task.seconds = 2;
        task.toneHz = 495;
        v.push_back({"story_intro", "catalog/assets/videos/story_intro.mp4", task});
        // The closing true marks the file to be cut by corruptVideo when the videos are written.
        StoryVideo broken{"k3_mep_end", "app/assets/ios/k3_mep_end.mp4", story, true};
        broken.spec.seconds = 2;
        v.push_back(broken);
        return v;
    }();
    return videos;
}

VideoFileSpec benchmarkVideoSpec() {
    VideoFileSpec spec;
    spec.width = 1280;
    spec.height = 720;
    spec.fps = 30;
    spec.seconds = 10;
    // One key frame a second at this rate, over 300 pictures in all.
    spec.keyFrameInterval = 30;
    return spec;
}

} // namespace contentgen
