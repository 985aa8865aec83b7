/*
 * Writes asset bytes into the disk cache folder and answers whether an asset is already there.
 * storeContent either starts a write or, when too many are open, queues it for onQueueTick, which
 * feeds queued saves back into storeContent one per timer tick. A write goes to a temporary file,
 * is checked for size when the stream closes, is moved to its final path, and then the saved hook
 * runs. These steps finish in callbacks that share one State through state(). Paths from the
 * catalogue pass through confinedNativePath before any file is touched, so a path outside the
 * cache folder is refused.
 */
#include "r51core/assets/loading/AssetsStorage.h"

#include <algorithm>

#include "platform/amf/ByteArray.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/media/ByteSource.h"
#include "platform/storage/FileStore.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/events/ALMEvent.h"
#include "r51core/managers/GlobalEventManager.h"

namespace r51core::assets {

namespace fs = std::filesystem;

// stored holds the ids whose bytes were handed to a stream since the last reset, which is not
// proof of a finished file. memo holds 1 for an id that isCached found on disk; 0 or no entry both
// mean that the disk must be asked. timer means something only while timerRunning is true.
struct AssetsStorage::State {
    int openFiles = 0;
    std::deque<QueuedSave> queue;
    std::uint64_t timer = 0;
    bool timerRunning = false;
    std::set<std::string> stored;
    std::set<std::string> queued;
    std::map<std::string, int> memo;
    SavedCallback saved;
    AssetsCatalog* catalog = nullptr;
};

AssetsStorage::State& AssetsStorage::state() {
    static State s;
    // Function-local statics run once, so both hooks are registered on the first use of the state
    // and not again on later calls.
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("r51core::assets::AssetsStorage", [] { AssetsStorage::reset(); });
    // reset() keeps the open-file count of writes still running and the loader manager's hook.
    [[maybe_unused]] static const bool restTracked = platform::ProcessReset::track(
        "r51core::assets::AssetsStorage settings", [] { s = State{}; },
        platform::ProcessReset::Scope::Process);
    return s;
}

namespace {

// The floor at 0 keeps the limit in storeContent honest: a count of -1 would let one write more
// than MAX_OPEN_FILES start.
void decrementOpen(int& n) {
    n = std::max(0, n - 1);
}

// Trailing slashes go because confinedNativePath expects the rest of a path to begin with one.
// With "/data/cache/" kept as it is, "/data/cache/a" would leave "a" and be refused. A lone "/"
// stays, so it does not turn into the empty string that callers read as no cache folder.
std::string nativeBase() {
    std::string base = platform::media::ByteSource::nativePathOf(AssetsCatalog::instance().cacheBase());
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

} // namespace

// Gives an empty string for a path that is empty or outside the cache folder, and the folder
// itself for a path that names it. With the base "/cache", "/cache/img/a.png" leaves "/img/a.png",
// which loses its slash and goes to confine as "img/a.png". Callers that write or delete must also
// compare the result with the base, or they could act on the whole cache.
std::string AssetsStorage::confinedNativePath(const std::string& cachePath) {
    if (cachePath.empty()) {
        return {};
    }
    std::string base = nativeBase();
    std::string native = platform::media::ByteSource::nativePathOf(cachePath);
    if (base.empty() || native.compare(0, base.size(), base) != 0) {
        return {};
    }
    std::string rel = native.substr(base.size());
    if (!rel.empty() && rel.front() != '/') {
        return {}; // "/cache-other" is not under "/cache"
    }
    while (!rel.empty() && rel.front() == '/') {
        rel.erase(0, 1);
    }
    if (rel.empty()) {
        return base;
    }
    auto confined = platform::FileStore::confine(fs::path(base), rel);
    return confined ? confined->string() : std::string();
}

// Sets the catalogue and the hook together. storeContent calls this with null only while the
// catalogue is unset, so its own call cannot wipe a hook that was set earlier. Without a hook
// saves still work, but nobody is told of them.
void AssetsStorage::setVars(SavedCallback savedCB) {
    state().catalog = &AssetsCatalog::instance();
    state().saved = std::move(savedCB);
}

int AssetsStorage::openFileCount() {
    return state().openFiles;
}

std::size_t AssetsStorage::queuedCount() {
    return state().queue.size();
}

// Empties the array itself, which is shared, so whoever else holds the pointer sees it empty too.
// Call it last, after the length has been traced and the saved hook has run.
void AssetsStorage::release(const std::shared_ptr<platform::ByteArray>& bytes) {
    if (clearBAAfterSave && bytes) {
        bytes->clear();
    }
}

// Removes the asset's whole root folder, with whatever else lies under it. A refused path deletes
// nothing. memo is not touched here; DeleteRootAssetDirectory clears the entry as well.
void AssetsStorage::deleteRoot(const IAssetDescriptor& ad) {
    auto& catalog = AssetsCatalog::instance();
    std::string base = nativeBase();
    std::string root = confinedNativePath(catalog.getAssetCacheRootDir(ad));
    auto& files = platform::FileStore::instance();
    if (root.empty()) {
        return;
    }
    if (root == base) {
        // The asset's root is the cache folder itself: only its own file goes.
        std::string full = confinedNativePath(catalog.getAssetCacheURL(ad));
        if (!full.empty() && full != base) {
            files.removeRecursive(full);
        }
        return;
    }
    if (files.exists(root)) {
        files.removeRecursive(root);
    }
}

// SAVE_SUCCESSFUL means that the save was started or queued, not that the file exists; later
// failures show only in the trace and in the hook not being called. expected is the byte count the
// finished file must have. Null bytes for an id already in stored count as already saved, even
// with forceReStore.
int AssetsStorage::storeContent(const AssetDescriptorPtr& ad,
                                const std::shared_ptr<platform::ByteArray>& bytes, bool forceReStore,
                                std::int32_t expected) {
    auto& s = state();
    if (s.catalog == nullptr) {
        setVars(nullptr);
    }
    if (!ad) {
        return SAVE_FAILURE;
    }
    const std::string& id = ad->assetID();
    if (!bytes || (s.stored.count(id) != 0 && !forceReStore)) {
        if (s.stored.count(id) != 0) {
            return SAVE_ASSET_ALREADY_SAVED;
        }
        platform::trace("FAILED AssetsStorage due to a NULL ASSET : " + id);
        return SAVE_FAILURE;
    }
    // With all slots taken the save waits in the queue, and a single timer is started for the
    // whole queue, however many saves join it.
    if (s.openFiles >= MAX_OPEN_FILES) {
        if (s.queued.count(id) != 0) {
            return SAVE_ASSET_ALREADY_SAVED;
        }
        s.queue.push_back({ad, bytes, forceReStore, expected});
        s.queued.insert(id);
        if (!s.timerRunning) {
            s.timerRunning = true;
            s.timer =
                platform::MainLoop::instance().callAfter(QUEUE_INTERVAL_MS, &AssetsStorage::onQueueTick);
        }
        return SAVE_SUCCESSFUL;
    }
    auto& catalog = *s.catalog;
    std::string root = confinedNativePath(catalog.getAssetCacheRootDir(*ad));
    std::string dir = confinedNativePath(catalog.getAssetCacheDir(*ad));
    std::string full = confinedNativePath(catalog.getAssetCacheURL(*ad));
    if (root.empty() || dir.empty() || full.empty() || full == nativeBase()) {
        platform::trace("FAILED AssetsStorage: cache path refused for : " + id);
        return SAVE_FAILURE;
    }
    // The slot is taken after the path checks, so a refused path costs none. From here on each way
    // out has to give it back.
    ++s.openFiles;
    bool listed = catalog.isInitialized() && catalog.doesAssetExist(id);
    auto& files = platform::FileStore::instance();
    bool made = true;
    if (!files.exists(root)) {
        made = files.createDirectories(dir);
    } else if (!files.exists(dir) || forceReStore) {
        if (listed || ad->ignoreTransform() || forceReStore) {
            deleteRoot(*ad);
        }
        made = files.createDirectories(dir);
    }
    if (!made) {
        platform::trace("Not able to create directory for :" + dir + " possibly because its a url");
    }
    // A mismatch is only traced here, and the close handler rejects the file. With 100 bytes and
    // an expected 120, the 100 are written, then 100 != 120 drops the temporary file.
    if (static_cast<std::int64_t>(bytes->length()) != expected) {
        platform::trace(
            "SIZE ISSUE AFTER Duplicating BA File > NumBytes Length:" + std::to_string(bytes->length()) +
            " Orig Length " + std::to_string(expected) + " != for ID ::" + id);
    }
    // isCached accepts any file of at least one byte at the final path, so a half-written file
    // must not appear there. The bytes go to a temporary file first and are moved once their size
    // is right.
    fs::path temp;
    try {
        temp = files.createTempFile();
    } catch (const std::exception& e) {
        decrementOpen(s.openFiles);
        platform::trace("FAILED AssetsStorage due DISK or IO error : " + id + " " + e.what());
        release(bytes);
        return SAVE_FAILURE;
    }
    auto stream = files.openWriteStream(temp);
    // A negative count becomes 0, since a plain cast would turn -1 into a huge unsigned number.
    std::uint64_t expectedSize = expected < 0 ? 0 : static_cast<std::uint64_t>(expected);
    stream->onClose([ad, bytes, temp, full, expectedSize]() {
        auto& st = state();
        auto& fst = platform::FileStore::instance();
        // The slot is free as soon as the stream closes, so the limit covers open streams and not
        // the moves that follow.
        decrementOpen(st.openFiles);
        if (!fst.exists(temp)) {
            platform::trace("ALERT : onSaveClose, issue with temp File, try again next load");
            release(bytes);
            return;
        }
        auto size = fst.size(temp).value_or(0);
        if (size != expectedSize) {
            // An older copy under the asset's root goes too, so a failed save does not leave the
            // previous content behind.
            deleteRoot(*ad);
            platform::trace("SIZE ISSUE AFTER SAVING A FILE > NumBytes Length:" +
                            std::to_string(bytes->length()) + " Orig Length " + std::to_string(expectedSize) +
                            " != " + std::to_string(size) + " for ID ::" + ad->assetID());
            fst.removeRecursive(temp);
            release(bytes);
            return;
        }
        fst.moveAsync(temp, full, true, [ad, bytes, temp, full](const platform::FileError* error) {
            auto& st2 = state();
            auto& f2 = platform::FileStore::instance();
            if (error != nullptr) {
                decrementOpen(st2.openFiles);
                if (f2.exists(full)) {
                    platform::trace("FAILED AssetsStorage due DISK or IO error : " + ad->assetID());
                    deleteRoot(*ad);
                }
                f2.removeRecursive(temp);
                release(bytes);
                return;
            }
            // The hook is copied before the call, so a hook that calls setVars does not destroy
            // the function that is running.
            auto saved = st2.saved;
            if (saved) {
                saved(ad);
            }
            release(bytes);
        });
    });
    stream->onError([ad, bytes, temp, full](const platform::FileError& error) {
        // The device is full (or over quota): the game tells the player once.
        if (error.kind() == platform::FileError::Kind::Disk) {
            r51core::managers::GlobalEventManager::instance().dispatchEvent(
                r51core::events::ALMEvent(r51core::events::ALMEvent::STORAGE_LOW));
        }
        auto& st = state();
        auto& fst = platform::FileStore::instance();
        decrementOpen(st.openFiles);
        if (fst.exists(full)) {
            platform::trace("FAILED AssetsStorage due DISK or IO error : " + ad->assetID());
            deleteRoot(*ad);
        }
        fst.removeRecursive(temp);
        release(bytes);
    });
    stream->write(std::span<const std::uint8_t>(bytes->bytes().data(), bytes->bytes().size()));
    s.stored.insert(id);
    stream->close();
    return SAVE_SUCCESSFUL;
}

// Starts at most one save per tick: three queued saves with slots free take three ticks, and the
// timer is not set again after the third. With no slot free the tick only sets the timer again.
// The flag is cleared first because this timer has fired, and it is checked again below so that
// two timers never run side by side.
void AssetsStorage::onQueueTick() {
    auto& s = state();
    s.timerRunning = false;
    if (s.queue.empty()) {
        return;
    }
    if (s.openFiles < MAX_OPEN_FILES) {
        QueuedSave save = std::move(s.queue.front());
        s.queue.pop_front();
        storeContent(save.ad, save.bytes, save.forceReStore, save.expected);
    }
    if (!s.queue.empty() && !s.timerRunning) {
        s.timerRunning = true;
        s.timer = platform::MainLoop::instance().callAfter(QUEUE_INTERVAL_MS, &AssetsStorage::onQueueTick);
    }
}

// A memo of 1 answers without touching the disk. Otherwise the file's size decides: no file gives
// false, one byte or more gives true and is remembered, and an empty file is deleted with its root
// so that the asset counts as missing.
bool AssetsStorage::isCached(const IAssetDescriptor& ad) {
    auto& s = state();
    auto it = s.memo.find(ad.assetID());
    if (it != s.memo.end() && it->second == 1) {
        return true;
    }
    std::string full = confinedNativePath(AssetsCatalog::instance().getAssetCacheURL(ad));
    if (full.empty() || full == nativeBase()) {
        return false;
    }
    auto& files = platform::FileStore::instance();
    auto size = files.size(full);
    if (!size) {
        return false;
    }
    if (*size >= 1) {
        s.memo[ad.assetID()] = 1;
        return true;
    }
    deleteRoot(ad);
    return false;
}

void AssetsStorage::DeleteRootAssetDirectory(const IAssetDescriptor& ad) {
    state().memo[ad.assetID()] = 0;
    deleteRoot(ad);
}

// Tells only whether the catalogue lists the id; no revision is compared.
bool AssetsStorage::assetHasaRevision(const IAssetDescriptor& ad) {
    return AssetsCatalog::instance().doesAssetExist(ad.assetID());
}

void AssetsStorage::flushCache() {
    auto& files = platform::FileStore::instance();
    std::string base = nativeBase();
    if (base.empty()) {
        return;
    }
    for (const auto& entry : files.list(base)) {
        std::string name = entry.path.filename().string();
        if (name == "db" || name == ".tmp") {
            continue; // the invite store's database, and writes under way
        }
        files.removeRecursiveAsync(entry.path, [](const platform::FileError*) {});
    }
    // Cleared at once although the removals run in the background, so that isCached asks the disk
    // again instead of trusting old answers.
    state().memo.clear();
}

// Only traces what it finds: the asset's own dir, or the whole cache folder when ad is null.
void AssetsStorage::checkDirectoryListing(const IAssetDescriptor* ad) {
    std::string folder =
        ad != nullptr ? confinedNativePath(AssetsCatalog::instance().getAssetCacheDir(*ad)) : nativeBase();
    if (folder.empty()) {
        return;
    }
    for (const auto& info : platform::FileStore::instance().list(folder, true)) {
        platform::trace("File >>>>>> S:" + std::to_string(info.size) + ", " +
                        (info.isDirectory ? "directory" : info.path.extension().string()) +
                        ", N:" + info.path.string());
    }
}

// Queued saves are dropped unwritten, while writes already started go on and still report through
// their callbacks. Clearing stored lets the same ids be saved again. The timer is cancelled along
// with its flag, otherwise the next queued save would start a second one beside it.
void AssetsStorage::reset() {
    auto& s = state();
    s.queue.clear();
    s.stored.clear();
    s.queued.clear();
    s.memo.clear();
    if (s.timerRunning) {
        platform::MainLoop::instance().cancel(s.timer);
        s.timerRunning = false;
    }
}

} // namespace r51core::assets
