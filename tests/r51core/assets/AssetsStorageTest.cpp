/*
 * Runs the static AssetsStorage functions against a real cache folder, with a clock moved by the
 * tests and file faults switched on through FileStore. A test begins with a catalogue of two
 * pictures at revision 5, stores bytes, and then pumps the loop, because storeContent only says
 * whether the save was taken on. What became of it shows later: the file at its final path, the id
 * handed to the callback and the emptied byte array. Storage state and faults are shared, so loops
 * over cases reset them.
 */
#include "r51core/assets/loading/AssetsStorage.h"

#include "AssetTestSupport.h"
#include "platform/amf/ByteArray.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/events/ALMEvent.h"
#include "r51core/managers/GlobalEventManager.h"

namespace {

namespace fs = std::filesystem;
using namespace r51core::assets;
using assettest::AssetFixture;

class AssetsStorageTest : public AssetFixture {
protected:
    std::vector<std::string> saved;
    void SetUp() override {
        // Both rows carry revision 5, which becomes a folder in the cached path: img/a.png is
        // looked for at catalog/img/a_png/5/a.png, where the file name with its dot turned into an
        // underscore names the folder above the revision.
        startPipeline("<a><k>img/a.png</k><r>5</r><s>1</s></a><a><k>img/b.png</k><r>5</r><s>1</s></a>");
        AssetsStorage::setVars([this](const AssetDescriptorPtr& ad) { saved.push_back(ad->assetID()); });
    }
    static AssetDescriptorPtr ad(const std::string& id) { return AssetDescriptor::makeAssetDescriptor(id); }
    static std::shared_ptr<platform::ByteArray> bytes(const std::string& text) {
        return std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    int store(const std::string& id, const std::string& text, bool force = false) {
        return AssetsStorage::storeContent(ad(id), bytes(text), force,
                                           static_cast<std::int32_t>(text.size()));
    }
    [[nodiscard]] fs::path tmpDir() const { return cacheDir() / ".tmp"; }
    [[nodiscard]] bool tempFilesLeft() const { return fs::exists(tmpDir()) && !fs::is_empty(tmpDir()); }
};

TEST_F(AssetsStorageTest, StoresThroughATemporaryFileAndCallsBack) {
    auto data = bytes("PNGDATA");
    EXPECT_EQ(AssetsStorage::storeContent(ad("$CATALOG$/img/a.png"), data, false, 7),
              AssetsStorage::SAVE_SUCCESSFUL);
    EXPECT_FALSE(fs::exists(cacheDir() / "catalog/img/a_png/5/a.png")); // not before the move
    pump(100);
    EXPECT_EQ(readFile(cacheDir() / "catalog/img/a_png/5/a.png"), "PNGDATA");
    EXPECT_EQ(saved, std::vector<std::string>{"$CATALOG$/img/a.png"});
    EXPECT_EQ(data->length(), 0u); // emptied once on disk
    EXPECT_TRUE(AssetsStorage::isCached(*ad("$CATALOG$/img/a.png")));
    EXPECT_FALSE(tempFilesLeft());
    EXPECT_EQ(store("$CATALOG$/img/a.png", "again"), AssetsStorage::SAVE_ASSET_ALREADY_SAVED);
    EXPECT_EQ(AssetsStorage::storeContent(ad("$CATALOG$/img/b.png"), nullptr), AssetsStorage::SAVE_FAILURE);
    EXPECT_TRUE(traced("FAILED AssetsStorage due to a NULL ASSET : $CATALOG$/img/b.png"));
    EXPECT_EQ(AssetsStorage::openFileCount(), 0);
}

TEST_F(AssetsStorageTest, ForcedStoreAndNewRevisionClearTheOldFolder) {
    store("$CATALOG$/img/a.png", "one");
    pump(100);
    // A leftover of revision 4, planted by hand, shows that a forced save clears the other
    // revisions too and does not just overwrite the file under 5.
    fs::create_directories(cacheDir() / "catalog/img/a_png/4");
    std::ofstream(cacheDir() / "catalog/img/a_png/4/a.png") << "old";
    EXPECT_EQ(store("$CATALOG$/img/a.png", "two", true), AssetsStorage::SAVE_SUCCESSFUL);
    pump(100);
    EXPECT_FALSE(fs::exists(cacheDir() / "catalog/img/a_png/4"));
    EXPECT_EQ(readFile(cacheDir() / "catalog/img/a_png/5/a.png"), "two");

    // The catalogue moves to revision 6: the copy of 5 no longer counts, and storing 6 clears it.
    resetPipeline();
    startPipeline("<a><k>img/a.png</k><r>6</r><s>1</s></a>");
    // The file under 5 is still on disk here; the lookup misses it because it goes by the revision
    // the catalogue now gives.
    EXPECT_FALSE(AssetsStorage::isCached(*ad("$CATALOG$/img/a.png")));
    store("$CATALOG$/img/a.png", "six");
    pump(100);
    EXPECT_FALSE(fs::exists(cacheDir() / "catalog/img/a_png/5"));
    EXPECT_EQ(readFile(cacheDir() / "catalog/img/a_png/6/a.png"), "six");
}

TEST_F(AssetsStorageTest, FailedWritesLeaveNothingInPlaceAndNoTemporaryFiles) {
    struct Case {
        const char* name;
        platform::FileFaults faults;
        std::int32_t expected; // -1: the bytes' own length
    };
    platform::FileFaults shortWrite;
    shortWrite.shortWriteAfter = 3;
    platform::FileFaults failWrites;
    failWrites.failWrites = true;
    platform::FileFaults diskFull;
    diskFull.diskFull = true;
    platform::FileFaults lost;
    lost.loseClosedFiles = true;
    platform::FileFaults failMoves;
    failMoves.failMoves = true;
    // Five rows break the file work; the last injects no fault and instead stores ten bytes
    // against an expected length of 0, so that the size test is what refuses them.
    const Case cases[] = {{"short write", shortWrite, -1}, {"I/O error", failWrites, -1},
                          {"disk full", diskFull, -1},     {"lost temporary file", lost, -1},
                          {"failed move", failMoves, -1},  {"expected length 0", platform::FileFaults{}, 0}};
    for (const auto& c : cases) {
        AssetsStorage::reset();
        saved.clear();
        fs::remove_all(cacheDir() / "catalog");
        // An older copy stands in the root folder; a failed size test deletes the whole root.
        fs::create_directories(cacheDir() / "catalog/img/b_png/4");
        platform::FileStore::instance().setFaults(c.faults);
        auto data = bytes("0123456789");
        // Still SAVE_SUCCESSFUL under every fault: the return value means the save was accepted,
        // and the later failure shows in the callback staying silent.
        EXPECT_EQ(AssetsStorage::storeContent(ad("$CATALOG$/img/b.png"), data, false,
                                              c.expected < 0 ? 10 : c.expected),
                  AssetsStorage::SAVE_SUCCESSFUL)
            << c.name;
        pump(200);
        platform::FileStore::instance().setFaults({});
        EXPECT_FALSE(fs::exists(cacheDir() / "catalog/img/b_png/5/b.png")) << c.name;
        EXPECT_TRUE(saved.empty()) << c.name;
        EXPECT_FALSE(tempFilesLeft()) << c.name;
        // The array is emptied after a failure as well, so a caller can't count on its bytes for
        // another attempt.
        EXPECT_EQ(data->length(), 0u) << c.name;
        EXPECT_EQ(AssetsStorage::openFileCount(), 0) << c.name;
        EXPECT_FALSE(AssetsStorage::isCached(*ad("$CATALOG$/img/b.png"))) << c.name;
    }
}

// A full disk is the one write failure the player hears of: the low-storage signal goes out.
TEST_F(AssetsStorageTest, AFullDiskRaisesTheLowStorageSignal) {
    struct Case {
        const char* name;
        bool diskFull;
        int signals;
    };
    for (const Case c : {Case{"disk full", true, 1}, Case{"I/O error", false, 0}}) {
        AssetsStorage::reset();
        int signals = 0;
        // The handle is declared after the counter and so is destroyed before it, while the
        // variable its lambda refers to still exists.
        auto listener = r51core::managers::GlobalEventManager::instance().addEventListener(
            r51core::events::ALMEvent::STORAGE_LOW, [&](platform::Event&) { ++signals; });
        platform::FileFaults faults;
        faults.diskFull = c.diskFull;
        faults.failWrites = !c.diskFull;
        platform::FileStore::instance().setFaults(faults);
        (void)AssetsStorage::storeContent(ad("$CATALOG$/img/b.png"), bytes("0123456789"), false, 10);
        pump(200);
        platform::FileStore::instance().setFaults({});
        EXPECT_EQ(signals, c.signals) << c.name;
    }
}

TEST_F(AssetsStorageTest, ElevenSavesAtOnceQueueTheEleventh) {
    std::string rows;
    for (int i = 0; i < 11; ++i)
        rows += "<a><k>n/" + std::to_string(i) + ".png</k><r>1</r><s>1</s></a>";
    resetPipeline();
    startPipeline(rows);
    AssetsStorage::setVars([this](const AssetDescriptorPtr& a) { saved.push_back(a->assetID()); });
    platform::FileFaults slow;
    // Each file takes 700 ms to close and counts as open until then, which keeps all ten places
    // taken while the eleventh save arrives.
    slow.closeDelayMs = 700;
    platform::FileStore::instance().setFaults(slow);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(store("$CATALOG$/n/" + std::to_string(i) + ".png", "x"), 1);
    EXPECT_EQ(AssetsStorage::openFileCount(), 10);
    EXPECT_EQ(store("$CATALOG$/n/10.png", "x"), AssetsStorage::SAVE_SUCCESSFUL);
    EXPECT_EQ(AssetsStorage::queuedCount(), 1u);
    // A queued id already counts as saved, so the same asset can't stand in the queue twice even
    // though its file does not exist yet.
    EXPECT_EQ(store("$CATALOG$/n/10.png", "x"), AssetsStorage::SAVE_ASSET_ALREADY_SAVED);
    pump(600, 100); // a tick at 500 ms finds ten still open
    EXPECT_EQ(AssetsStorage::queuedCount(), 1u);
    // Now 2600 ms in total: the ten close at 700 ms, a later tick starts the eleventh, and there
    // is still room for its own 700 ms to close.
    pump(2000, 50);
    EXPECT_EQ(AssetsStorage::queuedCount(), 0u);
    EXPECT_EQ(saved.size(), 11u);
    EXPECT_TRUE(fs::exists(cacheDir() / "catalog/n/10_png/1/10.png"));
}

TEST_F(AssetsStorageTest, ResetDropsQueuedSavesButOpenWritesFinish) {
    platform::FileFaults slow;
    slow.closeDelayMs = 300;
    platform::FileStore::instance().setFaults(slow);
    for (int i = 0; i < 10; ++i)
        store("$CATALOG$/q/" + std::to_string(i) + ".png", "x");
    store("$CATALOG$/q/late.png", "x");
    // Ten files are open and one save is queued at this point. The reset drops the queued one,
    // while the ten still finish and reach the callback.
    AssetsStorage::reset();
    pump(2000, 50);
    EXPECT_EQ(saved.size(), 10u);
    EXPECT_FALSE(fs::exists(cacheDir() / "catalog/q/late.png"));
}

TEST_F(AssetsStorageTest, EmptyCachedFileIsNotCachedAndIsRemoved) {
    fs::create_directories(cacheDir() / "catalog/img/a_png/5");
    std::ofstream(cacheDir() / "catalog/img/a_png/5/a.png");
    EXPECT_FALSE(AssetsStorage::isCached(*ad("$CATALOG$/img/a.png")));
    // The query itself has deleted the folder: isCached has side effects, and it takes away a_png
    // as a whole, not only the empty file.
    EXPECT_FALSE(fs::exists(cacheDir() / "catalog/img/a_png"));
}

TEST_F(AssetsStorageTest, UnlistedFileRootIsTheCacheFolderAndOnlyItsFileIsDeleted) {
    store("$CATALOG$/free/x.png", "x");
    pump(100);
    ASSERT_TRUE(fs::exists(cacheDir() / "catalog/free/x.png"));
    // A neighbour directly in the cache folder. For an unlisted asset the root is that folder, so
    // removing the root as a whole would take this file along.
    std::ofstream(cacheDir() / "keep.txt") << "k";
    AssetsStorage::DeleteRootAssetDirectory(*ad("$CATALOG$/free/x.png"));
    EXPECT_FALSE(fs::exists(cacheDir() / "catalog/free/x.png"));
    EXPECT_TRUE(fs::exists(cacheDir() / "keep.txt"));
    EXPECT_TRUE(fs::exists(cacheDir()));
}

TEST_F(AssetsStorageTest, WebPicturesAreDeletedOneFolderAtATime) {
    const std::string a = "https://pics.example.test/1/face.png";
    const std::string b = "https://pics.example.test/2/face.png";
    store(a, "A");
    store(b, "B");
    pump(100);
    EXPECT_TRUE(AssetsStorage::isCached(*ad(a)));
    AssetsStorage::DeleteRootAssetDirectory(*ad(a));
    EXPECT_FALSE(AssetsStorage::isCached(*ad(a)));
    EXPECT_TRUE(AssetsStorage::isCached(*ad(b)));
}

TEST_F(AssetsStorageTest, IdsThatWouldEscapeAreNeverWritten) {
    // The second id writes its steps up with backslashes, so a check for "../" alone would not
    // catch it.
    for (const char* id : {"$CATALOG$/../../escape.png", "$CATALOG$/a/..\\..\\x.png"}) {
        EXPECT_EQ(store(id, "x"), AssetsStorage::SAVE_FAILURE) << id;
        EXPECT_FALSE(AssetsStorage::isCached(*ad(id)));
        AssetsStorage::DeleteRootAssetDirectory(*ad(id));
    }
    pump(100);
    EXPECT_FALSE(fs::exists(dir.path() / "escape.png"));
    EXPECT_TRUE(fs::exists(cacheDir()));
}

TEST_F(AssetsStorageTest, FlushKeepsTheInviteDatabase) {
    store("$CATALOG$/img/a.png", "x");
    pump(100);
    fs::create_directories(cacheDir() / "db");
    std::ofstream(cacheDir() / "db" / "invites.sqlite") << "db";
    // The flush is selective: the catalogue folder goes, while db/invites.sqlite under the same
    // cache folder must survive with its content.
    AssetsStorage::flushCache();
    pump(100);
    EXPECT_FALSE(fs::exists(cacheDir() / "catalog"));
    EXPECT_EQ(readFile(cacheDir() / "db" / "invites.sqlite"), "db");
}

} // namespace
