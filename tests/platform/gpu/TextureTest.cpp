/*
 * Exercises GPU textures from creation through sub-textures and repeated uploads to recovery from
 * a lost context. Most tests make a texture, show it on the stage, draw a frame and compare single
 * pixels. Loads that take callbacks deliver when time is advanced, so the tests advance it before
 * they look at results. The live counters and the context registry are shared by all tests, so
 * counts are compared with a baseline taken first, and a test that marks the context lost also
 * recreates it.
 */
#include "platform/gpu/Texture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/ContextLostError.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/Image.h"
#include "support/TempDir.h"

using namespace platform;
using namespace platform::gpu;
using gputest::expectPixels;

namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// Our compressed container around `w` x `h` premultiplied RGBA pixels of one colour.
std::vector<std::uint8_t> container(int w, int h, std::uint32_t argb, bool deflate) {
    // Turns ARGB into R, G, B, A byte order without touching the values, so the caller passes
    // colours already premultiplied. 0x80600000 becomes 60 00 00 80.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) {
        rgba.push_back(std::uint8_t(argb >> 16));
        rgba.push_back(std::uint8_t(argb >> 8));
        rgba.push_back(std::uint8_t(argb));
        rgba.push_back(std::uint8_t(argb >> 24));
    }
    std::vector<std::uint8_t> payload = rgba;
    if (deflate) {
        // compressBound gives the worst-case size to allocate. compress then stores the real
        // length in len, and the second resize cuts off the unused tail, which would otherwise be
        // counted in the header's length.
        uLongf len = compressBound(uLong(rgba.size()));
        payload.resize(len);
        compress(payload.data(), &len, rgba.data(), uLong(rgba.size()));
        payload.resize(len);
    }
    // The length as stored, after any compression. A raw 2 x 2 container has 16 payload bytes and
    // 30 in all.
    std::uint32_t n = std::uint32_t(payload.size());
    std::vector<std::uint8_t> out;
    // The header is 14 bytes: 3 signature, version, format, flags, 2 width, 2 height and 4 length.
    // Tests that damage a container rely on these positions; the payload starts at index 14.
    out.reserve(14 + payload.size());
    for (std::uint8_t b : {std::uint8_t('A'), std::uint8_t('T'), std::uint8_t('F'),
                           std::uint8_t(1),                              // version
                           std::uint8_t(deflate),                        // format: 0 raw, 1 zlib
                           std::uint8_t(0),                              // flags
                           std::uint8_t(w >> 8), std::uint8_t(w),        // width, big endian
                           std::uint8_t(h >> 8), std::uint8_t(h),        // height, big endian
                           std::uint8_t(n >> 24), std::uint8_t(n >> 16), // payload length,
                           std::uint8_t(n >> 8), std::uint8_t(n)}) {     // big endian
        out.push_back(b);
    }
    for (std::uint8_t b : payload) {
        out.push_back(b);
    }
    return out;
}

// Makes a real PNG by saving it to a temporary directory and reading the file back, so the decoder
// gets a complete file of the wanted size.
std::vector<std::uint8_t> pngBytes(int w, int h, std::uint32_t argb) {
    testsupport::TempDir dir;
    render::PixelImage img;
    img.width = w;
    img.height = h;
    img.argb.assign(std::size_t(w * h), argb);
    std::string path = (dir.path() / "p.png").string();
    EXPECT_TRUE(img.savePng(path));
    std::ifstream in(path, std::ios::binary);
    // The result is built before the locals are destroyed, so the directory still exists while the
    // file is read. The stream is declared after the directory and therefore closes first.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GpuTextureTest : public gputest::GpuGl {
protected:
    // A texture lives until its last holder lets go, and both this list and the images on the
    // stage can hold one, so both are emptied. The context loss test also calls this itself before
    // it compares the counters.
    void releaseGl() override {
        textures.clear();
        stage->removeChildren(0, -1, true);
    }
    // Holds a reference until releaseGl, so a texture outlasts the test's own variable, and hands
    // the same pointer back so that the call can wrap a factory.
    std::shared_ptr<Texture> keep(std::shared_ptr<Texture> t) {
        textures.push_back(t);
        return t;
    }
    std::shared_ptr<Image> show(const std::shared_ptr<Texture>& t, double x, double y) {
        auto img = std::make_shared<Image>(t);
        img->setX(x);
        img->setY(y);
        stage->addChild(img);
        return img;
    }
    std::vector<std::shared_ptr<Texture>> textures;
};

} // namespace

TEST_F(GpuTextureTest, MemoryIsCountedAndReturnsToBaseline) {
    std::size_t count0 = Texture::liveCount();
    std::size_t bytes0 = Texture::liveBytes();
    {
        auto solid = Texture::fromColor(4, 4, RED);
        // 4 x 4 pixels at 4 bytes each.
        EXPECT_EQ(Texture::liveBytes() - bytes0, 64u);
        BitmapData bd(8, 8, true, GREEN);
        auto mipped = Texture::fromBitmapData(bd, true);
        EXPECT_TRUE(mipped->mipMapping());
        // The levels are 8 x 8, 4 x 4, 2 x 2 and 1 x 1: 85 pixels, or 340 bytes.
        EXPECT_EQ(mipped->byteSize(), (64u + 16u + 4u + 1u) * 4u) << "mip levels are counted";
        // Each side is rounded up to a power of two by itself, so 5 x 3 becomes 8 x 4.
        auto pot = Texture::empty(5, 3);
        EXPECT_EQ(pot->nativeWidth(), 8);
        EXPECT_EQ(pot->nativeHeight(), 4);
        EXPECT_FALSE(pot->mipMapping());
        EXPECT_EQ(Texture::liveCount() - count0, 3u);
        solid->dispose();
        solid->dispose(); // twice changes nothing
        // The count drops on dispose although solid still points to the object.
        EXPECT_EQ(Texture::liveCount() - count0, 2u);
    }
    // The other two were never disposed by hand; losing their last pointer at the end of the block
    // is enough to take them off the counters.
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}

TEST_F(GpuTextureTest, BadSizesAndScalesAreRefused) {
    // 0 and 4097 lie just outside the accepted sides of 1 to 4096.
    EXPECT_THROW(static_cast<void>(Texture::empty(0, 4)), ArgumentError);
    EXPECT_THROW(static_cast<void>(Texture::empty(4097, 4)), ArgumentError);
    EXPECT_THROW(static_cast<void>(Texture::fromColor(4, 4, RED, 0)), ArgumentError);
    EXPECT_THROW(static_cast<void>(Texture::fromTexture(nullptr, {0, 0, 1, 1})), ArgumentError);
}

TEST_F(GpuTextureTest, SubTexturesByRegionAndFrame) {
    // Left half red, right half blue, 2x scale: 16 points wide over 32 pixels.
    std::vector<std::uint32_t> px(32 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            px[std::size_t(y * 32 + x)] = x < 16 ? RED : BLUE;
        }
    }
    auto root = keep(Texture::fromPixels(32, 16, px.data(), false, 2));
    EXPECT_DOUBLE_EQ(root->width(), 16);
    // Regions are in points, not pixels: x 8 to 16 at scale 2 is pixel columns 16 to 31, the blue
    // half.
    auto right = keep(Texture::fromTexture(root, {8, 0, 8, 8}));
    // The region is relative to the parent sub-texture, and the offsets add up: 8 + 2 = 10 across
    // and 0 + 2 = 2 down in the root. The frame starts at (-2, -2), so the 4 x 4 region sits 2
    // points in from each side of an 8 x 8 logical area.
    auto inner = keep(Texture::fromTexture(right, {2, 2, 4, 4}, Rectangle(-2, -2, 8, 8)));
    EXPECT_EQ(&inner->root(), root.get());
    EXPECT_EQ(inner->regionInRoot(), Rectangle(10, 2, 4, 4));
    EXPECT_DOUBLE_EQ(inner->width(), 8) << "the frame is the logical size";
    EXPECT_DOUBLE_EQ(inner->scale(), 2);

    show(right, 0, 0);
    // Drawn at x 20, the region covers x 22 to 26 and y 2 to 6, and the frame ends at x 28. The
    // probes at 21, 24 and 29 fall in the margin, in the region and past the frame.
    auto framed = show(inner, 20, 0);
    auto img = frame();
    expectPixels(img, {{"sub-texture shows the right half", 4, 4, BLUE},
                       {"framed: transparent margin", 21, 1, BLACK},
                       {"framed: region drawn inside its frame", 24, 4, BLUE},
                       {"nothing beyond the frame", 29, 4, BLACK}});

    // A sub-texture that owns its parent disposes it.
    auto base = Texture::fromColor(4, 4, RED);
    auto owner = Texture::fromTexture(base, {0, 0, 2, 2}, std::nullopt, true);
    owner->dispose();
    EXPECT_TRUE(base->disposed());
    auto borrowed = Texture::fromTexture(root, {0, 0, 2, 2});
    borrowed->dispose();
    EXPECT_FALSE(root->disposed());
}

TEST_F(GpuTextureTest, ReuploadKeepsIdentity) {
    BitmapData bd(4, 4, true, RED);
    auto t = keep(Texture::fromBitmapData(bd, false));
    auto img = show(t, 0, 0);
    expectPixels(frame(), {{"first upload", 1, 1, RED}});
    // The same GL texture must take the new pixels, so that images already showing it need no
    // change.
    render::Texture* gl = t->glTexture();
    bd.fillRect(bd.rect(), GREEN);
    t->uploadBitmapData(bd);
    EXPECT_EQ(t->glTexture(), gl);
    expectPixels(frame(), {{"second upload", 1, 1, GREEN}});
    EXPECT_THROW(t->uploadBitmapData(BitmapData(8, 8)), ArgumentError);

    // An empty power-of-two texture takes a smaller bitmap into its corner.
    auto pot = keep(Texture::empty(3, 3));
    BitmapData small(3, 3, true, BLUE);
    pot->uploadBitmapData(small);
    show(pot, 10, 0);
    // The 3 x 3 request gives a 4 x 4 texture. Shown at x 10, the bitmap fills columns 10 to 12,
    // and 13 is the first padding column; being transparent, it shows the black stage.
    expectPixels(frame(), {{"bitmap in the corner", 11, 1, BLUE}, {"padding is clear", 13, 1, BLACK}});
}

TEST_F(GpuTextureTest, ForcedContextLossRestoresEveryTexture) {
    std::size_t count0 = Texture::liveCount();
    std::size_t bytes0 = Texture::liveBytes();
    BitmapData bd(4, 4, true, RED);
    auto kept = keep(Texture::fromBitmapData(bd, true)); // restored from its own copy
    auto byCallback = keep(Texture::fromColor(4, 4, WHITE));
    int restores = 0;
    // The callback uploads green where the texture was white, so the pixel check tells a restore
    // by callback from one that brought the old colour back.
    byCallback->setRestoreCallback([&](Texture& t) {
        ++restores;
        t.uploadBitmapData(BitmapData(4, 4, true, GREEN));
    });
    auto compressed = keep(Texture::fromCompressedDataNow(container(4, 4, BLUE, true)));
    show(kept, 0, 0);
    show(byCallback, 10, 0);
    show(compressed, 20, 0);
    // Taken with all three textures alive. The same figures after the restore show that it refills
    // them without counting them twice or leaving extra ones behind.
    std::size_t count1 = Texture::liveCount();
    std::size_t bytes1 = Texture::liveBytes();

    int announced = 0;
    // The listener lasts as long as h. It refers to announced, which is declared earlier and so is
    // destroyed later.
    platform::ScopedListener h = ContextRegistry::instance().addEventListener(
        gpu::Event::TEXTURES_RESTORED, [&](platform::Event&) { ++announced; });
    ContextRegistry::instance().markLost();
    // While the context is lost, a direct upload or creation throws ContextLostError instead of
    // waiting for the restore.
    EXPECT_THROW(kept->uploadBitmapData(bd), ContextLostError);
    EXPECT_THROW(static_cast<void>(Texture::fromColor(2, 2)), ContextLostError);
    renderer->recreateContext();
    EXPECT_FALSE(ContextRegistry::instance().contextLost());
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Texture::liveCount(), count1);
    EXPECT_EQ(Texture::liveBytes(), bytes1);
    expectPixels(frame(), {{"own copy", 1, 1, RED}, {"callback", 11, 1, GREEN}, {"compressed", 21, 1, BLUE}});

    // A loss the runtime did not announce first (the renderer just made a new context) too.
    renderer->recreateContext();
    // The callback runs once for each new context, so it stays registered after the first restore.
    EXPECT_EQ(restores, 2);
    expectPixels(frame(), {{"own copy", 1, 1, RED}, {"callback", 11, 1, GREEN}, {"compressed", 21, 1, BLUE}});

    // These pointers hold the textures as well as the fixture's list and the stage. All three
    // kinds of holder have to let go before the counters can return to the baseline.
    kept.reset();
    byCallback.reset();
    compressed.reset();
    releaseGl();
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}

// With the context away a picture still becomes a texture only within a texture's bounds, as it
// would with the context there (the restore makes its GL texture later).
TEST_F(GpuTextureTest, PicturesWhileTheContextIsLostKeepATexturesBounds) {
    ContextRegistry::instance().markLost();
    std::vector<std::string> made;
    // The largest allowed side and one above it; a height of 1 keeps the files small.
    for (int width : {4096, 4097}) {
        Texture::fromImageBytes(
            pngBytes(width, 1, GREEN), std::to_string(width), false, 1,
            [&](auto t) {
                made.push_back("made " + std::to_string(int(t->nativeWidth())));
                // Just the width is needed, so the texture is released at once and nothing is left
                // for the restore.
                t->dispose();
            },
            [&](const std::string& m) { made.push_back(m); });
    }
    time->advance(1);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], "made 4096");
    // The oversized picture must fail through the error callback with the allowed range in its
    // message, not produce a texture that the restore would have to deal with.
    EXPECT_NE(made[1].find("outside 1..4096"), std::string::npos) << made[1];
    renderer->recreateContext();
}

TEST_F(GpuTextureTest, CompressedUploadAcrossAContextLoss) {
    std::shared_ptr<Texture> got;
    ContextRegistry::instance().markLost();
    Texture::fromCompressedData(
        container(2, 2, RED, false), 1, false, [&](auto t) { got = t; },
        [](const std::string& m) { ADD_FAILURE() << m; });
    time->advance(1); // the upload runs while the context is away
    ASSERT_TRUE(got);
    textures.push_back(got);
    // The load succeeds and delivers a texture object, but it has no GL texture yet. Code that
    // receives one during a loss must expect null here.
    EXPECT_EQ(got->glTexture(), nullptr);
    renderer->recreateContext(); // the context comes back after the upload
    show(got, 0, 0);
    expectPixels(frame(), {{"uploaded in the new context", 1, 1, RED}});
}

// After a lost context the texture registry uploads a bundle's container again into the texture it
// made: through the same reader, so the same checks hold and the pixels go up as stored.
TEST_F(GpuTextureTest, CompressedDataUploadsAgainIntoTheSameTexture) {
    auto texture = keep(Texture::fromCompressedDataNow(container(2, 2, RED, false)));
    show(texture, 0, 0);
    // Raw first, deflated now: the storage format may change between uploads as long as the size
    // stays the same.
    texture->uploadCompressedData(container(2, 2, BLUE, true));
    expectPixels(frame(), {{"uploaded again", 1, 1, BLUE}});

    // Half alpha shows up a second premultiplication: red 0x60 would drop to about 0x30 and differ
    // from the other texture. Opaque colours would look the same either way.
    const auto translucent = container(2, 2, 0x80600000, false); // premultiplied, as stored
    auto fresh = keep(Texture::fromCompressedDataNow(translucent));
    show(fresh, 10, 0);
    texture->uploadCompressedData(translucent);
    const auto shown = frame();
    EXPECT_EQ(shown.at(1, 1), shown.at(11, 1)) << "the same pixels as a texture made from the bytes";

    // 4 x 2 does not match the 2 x 2 texture, and an upload never resizes it.
    EXPECT_THROW(texture->uploadCompressedData(container(4, 2, GREEN, false)), platform::ArgumentError);
    auto corrupt = container(2, 2, GREEN, true);
    // Index 16 is the third payload byte, the first after zlib's two-byte header, so the header
    // stays intact and the compressed data itself is damaged.
    corrupt[16] ^= 0xFF;
    EXPECT_THROW(texture->uploadCompressedData(corrupt), platform::Error);
    ContextRegistry::instance().markLost();
    EXPECT_THROW(texture->uploadCompressedData(container(2, 2, GREEN, false)), ContextLostError);
    renderer->recreateContext();
    // None of the three refused uploads may leave a trace. After the restore the texture still
    // shows the translucent pixels, so a refused green container did not replace the data kept for
    // restoring either.
    expectPixels(frame(), {{"the last upload that took", 1, 1, shown.at(11, 1)}});
}

TEST_F(GpuTextureTest, CompressedContainerErrorsReachTheFailurePath) {
    auto good = container(2, 2, RED, false);
    auto truncated = good;
    // The header still promises 16 bytes and 15 are left.
    truncated.resize(truncated.size() - 1);
    auto badVersion = good;
    badVersion[3] = 9;
    auto badFormat = good;
    badFormat[4] = 7;
    auto zeroWidth = good;
    // Index 7 is the low byte of the width. The high byte is already 0, so the width becomes 0.
    zeroWidth[7] = 0;
    auto badZlib = container(2, 2, RED, true);
    badZlib[16] ^= 0xFF;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // Each row gives a word that the error must contain, so a container has to be refused for the
    // right reason and not by some other check.
    const std::vector<Case> cases = {
        {"empty", {}, "signature"},
        {"not a container", {'P', 'N', 'G', 1, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0}, "signature"},
        {"truncated payload", truncated, "only"},
        {"unknown version", badVersion, "version"},
        {"unknown format", badFormat, "format"},
        {"zero width", zeroWidth, "size"},
        {"corrupt deflate", badZlib, "inflate"},
    };
    std::size_t count0 = Texture::liveCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        bool completed = false;
        Texture::fromCompressedData(
            c.bytes, 1, false, [&](auto) { completed = true; }, [&](const std::string& m) { error = m; });
        // Errors, like results, come through a callback once time is advanced; a bad container
        // does not make the call itself throw.
        time->advance(1);
        EXPECT_FALSE(completed);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_TRUE(Texture::isCompressedData(good));
    EXPECT_FALSE(Texture::isCompressedData(pngBytes(1, 1, RED)));
}

TEST_F(GpuTextureTest, ImageBytesDecodeByTheirSignature) {
    std::shared_ptr<Texture> png;
    std::vector<std::string> errors;
    // Shared by all the requests below. Errors are appended in the order of the requests, which
    // the indexed checks at the end depend on.
    auto fail = [&](const std::string& m) { errors.push_back(m); };
    // PNG bytes behind a ".jxr" name decode as what they are.
    Texture::fromImageBytes(
        pngBytes(3, 2, GREEN), "tiles/a.jxr", false, 1, [&](auto t) { png = t; }, fail);
    // Begins with the JPEG XR signature, a format that is recognised but refused, so its error
    // differs from the one for unknown bytes.
    std::vector<std::uint8_t> jxr = {'I', 'I', 0xBC, 0x01, 0x08, 0, 0, 0, 0, 0, 0, 0};
    bool jxrCompleted = false;
    Texture::fromImageBytes(
        jxr, "tiles/b.jxr", false, 1, [&](auto) { jxrCompleted = true; }, fail);
    Texture::fromImageBytes(
        {1, 2, 3, 4}, "junk.png", false, 1, [&](auto) { ADD_FAILURE(); }, fail);
    // The full PNG signature and nothing usable after it: the format is recognised, then decoding
    // fails, and the message has to name the picture.
    Texture::fromImageBytes(
        {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}, "cut.png", false, 1,
        [&](auto) { ADD_FAILURE(); }, fail);
    // A drawing behind a JPEG signature is read as the JPEG it claims to be, never by the image
    // library's drawing reader (fuzzer finding: that reader leaked on a broken drawing).
    const std::string drawing = "\xFF\xD8\xFF<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2'>"
                                "<rect width='2' height='2' fill='red'/></svg>";
    Texture::fromImageBytes(
        {drawing.begin(), drawing.end()}, "drawn.jpg", false, 1,
        [&](auto) { ADD_FAILURE() << "a drawing read"; }, fail);
    EXPECT_FALSE(png) << "decoding is asynchronous";
    time->advance(1);
    ASSERT_TRUE(png);
    textures.push_back(png);
    EXPECT_DOUBLE_EQ(png->width(), 3);
    show(png, 0, 0);
    expectPixels(frame(), {{"decoded PNG", 1, 1, GREEN}});
    EXPECT_FALSE(jxrCompleted);
    // Five requests, one picture and four errors. The count is asserted first because the checks
    // below index the list.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("tiles/b.jxr': JPEG XR images are not supported"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("unknown image format"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("cut.png"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("drawn.jpg"), std::string::npos) << errors[3];
}
