/*
 * Checks the media classes that turn raw bytes or an address into pictures, data and sound, using
 * small inputs held in memory or written to a temporary folder. Picture decodes and byte loads
 * answer through callbacks on a later VirtualTime pass, so the tests first check that nothing has
 * arrived and then advance the time. File reads also need FileStore's worker to finish before a
 * pass can deliver them.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/media/ByteSource.h"
#include "platform/media/PictureLoader.h"
#include "platform/media/Sound.h"
#include "platform/storage/FileStore.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"

namespace {

using platform::media::ByteSource;
using platform::media::PictureLoader;

// A 1 x 1 grey-and-alpha PNG.
const std::vector<std::uint8_t> PNG_1X1 = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,                          // signature
    0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,                          // IHDR, 13 bytes
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00,        // 1 x 1, 8 bits, grey + alpha
    0x00, 0x00, 0xB5, 0x1C, 0x0C, 0x02,                                      // CRC
    0x00, 0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54,                          // IDAT, 11 bytes
    0x78, 0xDA, 0x63, 0x64, 0x60, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02,        // zlib data
    0x30, 0x81, 0xD0, 0x2F,                                                  // CRC
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82}; // IEND

TEST(PictureLoaderTest, KindComesFromTheSignatureNotTheName) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        PictureLoader::Kind kind;
    };
    const Case cases[] = {
        {PNG_1X1, PictureLoader::Kind::Png},
        {{0xFF, 0xD8, 0xFF, 0xE0}, PictureLoader::Kind::Jpeg},
        {{0x89, 'P', 'N', 'G'}, PictureLoader::Kind::Unknown}, // cut signature
        {{'<', 'x', 'm', 'l'}, PictureLoader::Kind::Unknown},
        {{}, PictureLoader::Kind::Unknown},
    };
    // For the empty case the size is 0 and data() may be null, so sniff() has to look at the
    // length before it reads a byte.
    for (const auto& c : cases) {
        EXPECT_EQ(PictureLoader::sniff(c.bytes.data(), c.bytes.size()), c.kind);
    }
}

TEST(PictureLoaderTest, DecodesOnALaterPassAndRefusesGarbage) {
    testsupport::VirtualTime time;
    std::shared_ptr<platform::BitmapData> picture;
    std::string error = "unset";
    // The token has to be held until the pass below has run; letting go of it at once would cancel
    // the decode and the callback would not come.
    auto token = PictureLoader::decode(std::make_shared<std::vector<std::uint8_t>>(PNG_1X1),
                                       [&](std::shared_ptr<platform::BitmapData> p, const std::string& e) {
                                           picture = std::move(p);
                                           error = e;
                                       });
    EXPECT_EQ(error, "unset"); // never inside the call
    time.advance(0);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), 1);
    EXPECT_EQ(picture->height(), 1);

    std::vector<std::uint8_t> broken = PNG_1X1;
    // Signature (8), IHDR length and type (8) and its 13 data bytes make 29, so 30 bytes keep the
    // picture's size but just one of the four CRC bytes.
    broken.resize(30); // a PNG cut in its header
    std::string why;
    EXPECT_FALSE(PictureLoader::decodeNow(broken, why));
    EXPECT_NE(why.find("2124"), std::string::npos);
    EXPECT_FALSE(PictureLoader::decodeNow({'G', 'I', 'F'}, why));
    // A chunk claiming more than the file holds is refused before any decoding (fuzzer finding:
    // these 16 bytes kept the image library busy for seconds).
    EXPECT_FALSE(PictureLoader::decodeNow(
        {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 'i', 'c', 't', 0x1D, 't', 'm', 's', 'g'}, why));
    // Bytes 8 to 11 are the chunk length, high byte first: 0x6963741D, or 1,768,125,469, in a file
    // that ends right after the chunk's type.
    EXPECT_NE(why.find("longer than the file"), std::string::npos) << why;

    // Dropping the token cancels the decode.
    bool called = false;
    {
        auto dropped = PictureLoader::decode(
            std::make_shared<std::vector<std::uint8_t>>(PNG_1X1),
            [&](std::shared_ptr<platform::BitmapData>, const std::string&) { called = true; });
    }
    time.advance(0);
    EXPECT_FALSE(called);
}

TEST(ByteSourceTest, LocalAddressesAreReadFromFiles) {
    testsupport::VirtualTime time;
    testsupport::TempDir dir;
    auto& files = platform::FileStore::instance();
    files.reset();
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before a load reads it.
    std::ofstream(dir.path() / "a.bin", std::ios::binary) << "bytes";
    std::filesystem::create_directories(dir.path() / "app/sub");
    std::ofstream(dir.path() / "app/sub/a.bin", std::ios::binary) << "bytes";
    files.setRoot(platform::FileRoot::Application, dir.path() / "app");
    struct Case {
        std::string address;
        bool ok;
    };
    // One a.bin lies beside the app folder and another in app/sub. So "app:/../a.bin" leads to a
    // file that does exist, and its failure shows the folder's limit, not a missing file.
    const Case cases[] = {{(dir.path() / "a.bin").string(), true},
                          {"file://" + (dir.path() / "a.bin").string(), true},
                          {(dir.path() / "missing.bin").string(), false},
                          {"app:/sub/a.bin", true},  // the application folder's own file
                          {"app:/../a.bin", false}}; // outside it: no file
    for (const auto& c : cases) {
        ByteSource source;
        std::string body;
        bool opened = false, failed = false;
        platform::net::HttpCallbacks cb;
        cb.onOpen = [&] { opened = true; };
        cb.onComplete = [&](const platform::net::HttpResponse& r) { body = r.body; };
        cb.onIOError = [&](const platform::net::HttpError& e, const platform::net::HttpResponse&) {
            // Another error number leaves failed false, so the check below also notices an error
            // of the wrong kind.
            failed = e.errorID == platform::net::IO_ERROR_ID;
        };
        source.load(platform::net::HttpRequest(c.address), cb);
        EXPECT_TRUE(body.empty() && !failed); // reports come later
        // Each turn waits for the worker's read and then gives the callbacks a pass. The limit of
        // 100 ends the loop if the work never runs out.
        for (int i = 0; i < 100 && files.hasPendingWork(); ++i) {
            files.waitForWorker();
            time.advance(0);
        }
        EXPECT_EQ(body, c.ok ? "bytes" : "") << c.address;
        EXPECT_EQ(opened, c.ok) << c.address;
        EXPECT_EQ(failed, !c.ok) << c.address;
    }
    // The store is one shared instance; without this its application root would still point into
    // the temporary folder, which goes away with dir.
    files.reset();
}

TEST(ByteSourceTest, WhichAddressesAreLocal) {
    EXPECT_TRUE(ByteSource::isLocalAddress("/tmp/x.png"));
    EXPECT_TRUE(ByteSource::isLocalAddress("file:///tmp/x.png"));
    // An address without a scheme counts as local even when it has no leading slash.
    EXPECT_TRUE(ByteSource::isLocalAddress("assets/x.png"));
    EXPECT_FALSE(ByteSource::isLocalAddress("http://h/x.png"));
    EXPECT_FALSE(ByteSource::isLocalAddress("https://h/x.png"));
    EXPECT_EQ(ByteSource::nativePathOf("file:///tmp/x.png"), "/tmp/x.png");
}

TEST(SoundTest, CompressedBytesInMemory) {
    // The first bytes decide: an ID3 tag, an MPEG frame sync or an Ogg page.
    EXPECT_TRUE(platform::media::Sound::looksLikeSound({'I', 'D', '3', 4}));
    EXPECT_TRUE(platform::media::Sound::looksLikeSound({0xFF, 0xFB, 0x90}));
    EXPECT_TRUE(platform::media::Sound::looksLikeSound({'O', 'g', 'g', 'S'}));
    EXPECT_FALSE(platform::media::Sound::looksLikeSound({'<', 'a', '>'}));
    auto sound = platform::media::Sound::fromCompressedBytes({'I', 'D', '3', 4, 0});
    EXPECT_EQ(sound->bytes().size(), 5u);
    EXPECT_FALSE(sound->isBuffering());
    EXPECT_FALSE(sound->decode()); // no audio device open: not decoded, no crash
}

} // namespace
