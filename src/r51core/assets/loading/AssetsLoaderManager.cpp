/*
 * Loads assets through named queues, keeps the decoded content in a memory cache and saves the raw
 * bytes to a disk cache. After initialize(), add() puts an asset into a category's queue unless
 * its content is at hand, start() closes the open group and runs the queue, and getContentbyType()
 * takes the result out, converts it and caches it. getSingleAsset() serves one asset at a time
 * through the solo queue and chains background requests one after another. reset() raises
 * generation_, and handlers that captured the older number then do nothing.
 */
#include "r51core/assets/loading/AssetsLoaderManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/amf/ByteArray.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MovieClip.h"
#include "platform/media/ClipLibrary.h"
#include "platform/media/Sound.h"
#include "platform/net/IOErrorEvent.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetTypeEnum.h"
#include "r51core/assets/loading/AssetsStorage.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/BinaryItem.h"
#include "r51core/events/ALMEvent.h"

namespace r51core::assets {

namespace {

const char* const MAIN = "main";
const char* const SOLO = "solo";
// Not a queue of its own: add() and normalCategory() both turn this name into the solo category.
const char* const BACKGROUND = "background";
// Stands for "no type asked for" in getContentbyType(), where an empty string already means Clip.
// The leading control byte keeps it apart from the real type names.
const char* const UNTYPED = "\x01untyped";

// Gives the lower-cased text after the last dot: "ui/Logo.PNG" becomes "png". An id without a dot
// comes back whole, so "Logo" becomes "logo", and whatever follows the extension stays on it.
std::string lowerExt(const std::string& id) {
    auto dot = id.rfind('.');
    std::string ext = dot == std::string::npos ? id : id.substr(dot + 1);
    for (char& c : ext) {
        // tolower() is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the unsigned cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

bool in(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Video and None have no bit and give 0. With a non-zero autoDeleteContentFlags they never match,
// so cacheContent() holds them strongly.
std::uint32_t bitOf(AssetContent::Kind kind) {
    switch (kind) {
    case AssetContent::Kind::Bytes:
        return AssetTypeEnum::BINARY_BIT;
    case AssetContent::Kind::Bitmap:
        return AssetTypeEnum::BITMAP_BIT;
    case AssetContent::Kind::BitmapData:
        return AssetTypeEnum::BITMAPDATA_BIT;
    case AssetContent::Kind::Clip:
        return AssetTypeEnum::CLIP_BIT;
    case AssetContent::Kind::Sound:
        return AssetTypeEnum::SOUND_BIT;
    case AssetContent::Kind::Sprite:
        return AssetTypeEnum::SPRITE_BIT;
    case AssetContent::Kind::Text:
        return AssetTypeEnum::STRING_BIT;
    case AssetContent::Kind::Xml:
        return AssetTypeEnum::XML_BIT;
    default:
        return 0;
    }
}

// Headings for getSavedContentStr(). They are not all valid request names: "NetStream" and "None"
// are not in AssetTypeEnum.
const char* typeNameOf(AssetContent::Kind kind) {
    switch (kind) {
    case AssetContent::Kind::Bytes:
        return "ByteArray";
    case AssetContent::Kind::Bitmap:
        return "Bitmap";
    case AssetContent::Kind::BitmapData:
        return "BitmapData";
    case AssetContent::Kind::Clip:
        return "Clip";
    case AssetContent::Kind::Sound:
        return "Sound";
    case AssetContent::Kind::Sprite:
        return "Sprite";
    case AssetContent::Kind::Text:
        return "String";
    case AssetContent::Kind::Xml:
        return "XML";
    case AssetContent::Kind::Video:
        return "NetStream";
    default:
        return "None";
    }
}

// Callbacks are optional, and calling an empty std::function would throw.
void call(const AssetsLoaderManager::Callback& cb, platform::Event* event) {
    if (cb) {
        cb(event);
    }
}

} // namespace

// Clears the settings that reset() leaves alone, such as the transformer, the generic callback and
// the group counter, but touches no queue and no cached content. With bypassLocalStore_ back to
// true, a later reset() installs the storage hook again only if the manager still counts as
// initialized.
void AssetsLoaderManager::forgetProcessState() {
    bypassLocalStore_ = true;
    urlTransformer_ = nullptr;
    genericComplete_ = nullptr;
    autoDeleteContent_ = false;
    groupCount_ = 0;
    failureHook = nullptr;
    AssetsStorage::setVars(nullptr);
}

// Maps "" to "main" and "background" to "solo" and leaves other names alone. start() needs this to
// find the queue that add() used for the same category argument.
std::string AssetsLoaderManager::normalCategory(const std::string& category) {
    if (category.empty()) {
        return MAIN;
    }
    return category == BACKGROUND ? SOLO : category;
}

// Allowed once, then again only after a reset(). Besides storing the callbacks it switches the
// disk cache on: while bypassLocalStore_ is true, storesLocally() is false for all assets.
void AssetsLoaderManager::initialize(UrlTransformer urlTransformer, Callback genericLoadingCompleteFunction) {
    if (initialized_) {
        throw platform::Error("AssetsLoaderManager has already been initialized");
    }
    urlTransformer_ = std::move(urlTransformer);
    genericComplete_ = std::move(genericLoadingCompleteFunction);
    // gen is a copy of the current number. A save that ends after a reset() finds generation_
    // changed and is dropped, so it cannot act on entries of the new session.
    AssetsStorage::setVars([this, gen = generation_](const AssetDescriptorPtr& ad) {
        if (gen == generation_) {
            AssetsStorageADSaved(ad);
        }
    });
    bypassLocalStore_ = false;
    initialized_ = true;
}

// Ends the session. generation_ goes up first, so that events sent while the queues are torn down
// already count as outdated. The transformer, the generic callback and groupCount_ survive, but
// start() throws until initialize() is called again.
void AssetsLoaderManager::reset() {
    ++generation_;
    listeners_.clear();
    contentDictionary_.clear();
    assetsStoredThisSession_.clear();
    markedForDeleteDict_.clear();
    cbOnAssetStored_.clear();
    failedAssets_.clear();
    uncountedRetries_.clear();
    assetGroupDict_.clear();
    assetCommunity_.clear();
    descriptors_.clear();
    localUnSavedOrLoadedAssets_.clear();
    purgeBulkLoaders();
    AssetsStorage::reset();
    // initialized_ still holds its old value here, as it is cleared at the end. The second
    // condition puts the hook back on a repeated reset() too, when the disk cache is on. The new
    // hook carries the raised generation.
    if (initialized_ || !bypassLocalStore_) {
        AssetsStorage::setVars([this, gen = generation_](const AssetDescriptorPtr& ad) {
            if (gen == generation_) {
                AssetsStorageADSaved(ad);
            }
        });
    }
    assetLoadAttempts_ = 0;
    assetsFoundIncache_ = 0;
    // A background request cut off by the reset must not hold the chain for good.
    bgAssetinQue_ = false;
    bgAssetQue_.clear();
    initialized_ = false;
}

void AssetsLoaderManager::purgeBulkLoaders() {
    queueHooks_.clear();
    // The loop walks a copy while loaderDict_ is already empty. Code that runs during removeAll()
    // therefore finds no half-removed queue and cannot invalidate the iteration.
    auto queues = loaderDict_;
    loaderDict_.clear();
    for (auto& [name, queue] : queues) {
        queue->removeAll();
        queue->clear();
    }
}

std::string AssetsLoaderManager::webUrl(const IAssetDescriptor& ad) const {
    if (ad.ignoreTransform() || !urlTransformer_) {
        return ad.assetID();
    }
    return urlTransformer_(ad);
}

// The address of the local copy, or the web address when the asset is not kept on disk or the
// catalog answers with an empty path. add() records it as localPath, which the stored callbacks
// receive.
std::string AssetsLoaderManager::cachePath(const IAssetDescriptor& ad) const {
    if (!storesLocally(ad)) {
        return webUrl(ad);
    }
    std::string path = AssetsCatalog::instance().getAssetCacheURL(ad);
    return path.empty() ? webUrl(ad) : path;
}

// Decides in one place whether an asset takes part in the disk cache. add() uses it to look for a
// local copy, and deleteContent() to see whether a save is still to be awaited.
bool AssetsLoaderManager::storesLocally(const IAssetDescriptor& ad) const {
    return !bypassLocalStore_ && !AssetsCatalog::isPackagedFile(ad.assetID());
}

// Goes from id to recorded category and from there to the queue. Null means that the id was never
// added, that its queue is gone or that the queue no longer holds the item. Another queue holding
// the same id is not searched.
LoadingItemPtr AssetsLoaderManager::memberItem(const std::string& id) const {
    auto m = assetCommunity_.find(id);
    if (m == assetCommunity_.end()) {
        return nullptr;
    }
    auto q = loaderDict_.find(m->second.cat);
    return q == loaderDict_.end() ? nullptr : q->second->get(id);
}

// Queue items are known here by id only. This brings back the descriptor last given to add(), so a
// retry keeps its settings; a new one is made only for ids without a record.
AssetDescriptorPtr AssetsLoaderManager::descriptorFor(const std::string& id) const {
    auto it = descriptors_.find(id);
    return it != descriptors_.end() ? it->second : AssetDescriptor::makeAssetDescriptor(id);
}

std::shared_ptr<BulkLoader> AssetsLoaderManager::ensureQueue(const std::string& category) {
    auto it = loaderDict_.find(category);
    if (it != loaderDict_.end()) {
        return it->second;
    }
    // BulkLoader finds loaders by name on its own, so one of this name can exist without being in
    // loaderDict_. It is emptied before a new one is created under that name.
    auto existing = BulkLoader::getLoader(category);
    if (existing) {
        existing->removeAll();
        existing->clear();
    }
    auto queue = BulkLoader::create(category, 3);
    queue->logFunction = [](const std::string& line) { Game::Trace(line); };
    // Both handlers below outlive this call, so they carry the category and the generation by
    // value. Events from a queue of an earlier session fail the comparison and are ignored.
    auto gen = generation_;
    auto& hooks = queueHooks_[category];
    hooks.push_back(queue->addEventListener(BulkLoader::COMPLETE, [this, category, gen](platform::Event& e) {
        if (gen == generation_) {
            onQueueComplete(category, e);
        }
    }));
    hooks.push_back(queue->addEventListener(BulkLoader::ERROR, [this, category, gen](platform::Event& e) {
        if (gen == generation_) {
            onQueueError(category, e);
        }
    }));
    loaderDict_[category] = queue;
    return queue;
}

// Looks the name up exactly as given. Empty and "background" are not translated here, so pass a
// normalised name.
std::shared_ptr<BulkLoader> AssetsLoaderManager::getLoader(const std::string& category) const {
    auto it = loaderDict_.find(category);
    return it == loaderDict_.end() ? nullptr : it->second;
}

std::shared_ptr<BulkLoader> AssetsLoaderManager::getLoader(const IAssetDescriptor& ad) const {
    auto m = assetCommunity_.find(ad.assetID());
    return m == assetCommunity_.end() ? nullptr : getLoader(m->second.cat);
}

// The running timer serves as the number, so a later request outranks an earlier one without a
// counter to keep.
int AssetsLoaderManager::topPriority() const {
    return platform::MainLoop::instance().getTimer();
}

// The queue must exist already, so add() has to come first for this category; otherwise the
// listener is dropped with a trace. A registered listener serves for one completion:
// onQueueComplete() removes it before calling it.
void AssetsLoaderManager::addEventListener(const std::string& type, Callback listener, Callback errorlistener,
                                           const std::string& category) {
    std::string cat = category.empty() ? MAIN : category;
    if (!getLoader(cat)) {
        Game::Trace("AssetsLoaderManager :: Missing Category - " + cat + " - PLEASE FIX");
        return;
    }
    listeners_.push_back(
        std::make_shared<Listener>(Listener{type, std::move(listener), std::move(errorlistener), cat}));
}

int AssetsLoaderManager::bytesTotal(const std::string& category) const {
    auto q = getLoader(category);
    if (!q) {
        Game::Trace("AssetsLoaderManager :: Missing Category - " + category + " - PLEASE FIX");
        // -1 marks a category without a queue and keeps it apart from a queue that knows of 0
        // bytes so far.
        return -1;
    }
    return q->bytesTotal();
}

int AssetsLoaderManager::bytesLoaded(const std::string& category) const {
    auto q = getLoader(category);
    if (!q) {
        Game::Trace("AssetsLoaderManager :: Missing Category - " + category + " - PLEASE FIX");
        return -1;
    }
    return q->bytesLoaded();
}

double AssetsLoaderManager::percentLoaded(const std::string& category) const {
    auto q = getLoader(category);
    if (!q) {
        Game::Trace("AssetsLoaderManager :: Missing Category - " + category + " - PLEASE FIX");
        // As with the byte counts, a negative result means that there is no such queue. Test for
        // it before using the number as progress.
        return -1;
    }
    return q->percentLoaded();
}

// --- queueing

bool AssetsLoaderManager::add(const AssetDescriptorPtr& ad, int priority, const std::string& category,
                              bool removeExistingAsset) {
    // A null descriptor is a no-op. The answer is true on this path as on the other, so it does
    // not tell whether anything was queued.
    if (!ad) {
        return true;
    }
    const std::string& id = ad->assetID();
    std::string cat = category.empty() ? MAIN : category;
    // A background request loses its own category and priority: it goes to the solo queue with
    // priority 1, whatever the caller passed.
    if (cat == BACKGROUND) {
        cat = SOLO;
        priority = 1;
        Game::Trace("Grouped assets are being Background Loaded >> " + id + " <<");
    }
    descriptors_[id] = ad;
    // Drops the memory copy, the disk copy and the queue item, so that the checks below lead to a
    // fresh load. An exception ends the clean-up where it stands and the request goes on. The
    // assetCommunity_ entry stays, and its paths are used again further down.
    if (removeExistingAsset) {
        try {
            contentDictionary_.erase(id);
            markedForDeleteDict_.erase(id);
            AssetsStorage::DeleteRootAssetDirectory(*ad);
            if (auto item = memberItem(id)) {
                getLoader(assetCommunity_[id].cat)->remove(item, true);
            }
        } catch (...) {
        }
    }
    const bool stores = storesLocally(*ad);
    bool cached = stores && AssetsStorage::isCached(*ad);
    // Noted per category for writeCategory(), which saves these assets once the queue has
    // completed.
    if (stores && !cached) {
        localUnSavedOrLoadedAssets_[cat].push_back(ad);
    }
    bool inMemory = contentIsCached(*ad);
    auto item = memberItem(id);
    bool itemLoaded = item && item->isLoaded() && item->status == LoadingItem::STATUS_FINISHED;
    // A copy on disk alone does not count as present or as a cache hit, since it still has to pass
    // through a queue to be decoded.
    bool present = inMemory || itemLoaded;
    ++assetLoadAttempts_;
    if (present) {
        ++assetsFoundIncache_;
    } else {
        // Assets share the open group until start() raises groupCount_. With the counter at 0,
        // three add() calls fill "g0", and the first one after start() opens "g1". Solo assets
        // stay out, because their requests bring their own callbacks. An id can be listed twice;
        // the reports filter that.
        if (cat != SOLO) {
            std::string name = "g" + std::to_string(groupCount_);
            auto& group = assetGroupDict_[name];
            group.group = name;
            group.ids.push_back(id);
        }
        // An item that is still waiting or loading is reused where it is, even when it sits in
        // another category's queue.
        if (!item) {
            auto queue = ensureQueue(cat);
            auto m = assetCommunity_.find(id);
            if (m == assetCommunity_.end()) {
                std::string path = webUrl(*ad);
                assetCommunity_[id] = CommunityMember{cat, path, stores ? cachePath(*ad) : path};
            } else {
                // The asset's earlier item is gone: its lookups follow it into this queue.
                m->second.cat = cat;
            }
            const auto& member = assetCommunity_[id];
            LoadingOptions options;
            options[BulkLoader::PRIORITY] = priority;
            options[BulkLoader::ID] = id;
            options[BulkLoader::MAX_TRIES] = static_cast<int>(DEFAULT_MAX_TRIES);
            options[BulkLoader::CHECK_POLICY_FILE] = DEFAULT_POLICY_CHECK;
            std::string ext = lowerExt(id);
            // A sound that is not on disk yet is fetched as plain bytes, so that saveAnItem() has
            // them to store; checkDataConversions() makes the Sound on request. Once it is on
            // disk, the queue picks the type itself. An mp4 is loaded as bytes in both cases.
            if ((in(BulkLoader::SOUND_EXTENSIONS, ext) && !cached) || ext == "mp4") {
                options[BulkLoader::TYPE] = BulkLoader::TYPE_BINARY;
            }
            // The address depends on whether a local copy exists. The ID option ties the item to
            // the asset id either way, so lookups do not depend on the address.
            queue->add(cached ? member.localPath : member.path, options);
        }
    }
    // Only the memory cache has this content, perhaps weakly. It is held for a while so that the
    // caller, who will be told that it is ready, still finds it.
    if (inMemory && !itemLoaded) {
        holdCacheTemporarily(id);
    }
    return true;
}

// Closes the group that add() has been filling and arranges the answer. Without a queue, or with a
// finished one, the callbacks run inside this call, before it returns. Otherwise complete waits in
// listeners_ and fail in the group until the queue completes.
void AssetsLoaderManager::start(Callback complete, Callback fail, const std::string& category) {
    if (!initialized_) {
        throw platform::Error("AssetsLoaderManager has not been initialized.");
    }
    std::string cat = normalCategory(category);
    std::string name = "g" + std::to_string(groupCount_);
    auto queue = getLoader(cat);
    // An immediate answer never passes through reportGroupFailures(), so failures already recorded
    // for ids of this group are reported here, each id once. As on the waiting route, fail runs
    // before complete.
    auto reportOpenGroupAndClose = [&]() {
        auto it = assetGroupDict_.find(name);
        if (it != assetGroupDict_.end()) {
            std::vector<std::string> failed;
            for (const auto& id : it->second.ids) {
                if (failedAssets_.count(id) != 0 && !in(failed, id)) {
                    failed.push_back(id);
                }
            }
            assetGroupDict_.erase(it);
            if (!failed.empty() && fail) {
                events::ALMEvent event(events::ALMEvent::ERROR, nullptr, failed);
                fail(&event);
            }
        }
        ++groupCount_;
    };
    if (!queue) {
        Game::Trace("AssetsLoaderManager :: Missing Category - " + cat + " - PLEASE FIX");
        // Nothing to wait for: the group completes at once.
        reportOpenGroupAndClose();
        BulkProgressEvent event(BulkProgressEvent::COMPLETE);
        call(complete, &event);
        return;
    }
    if (queue->isFinished()) {
        reportOpenGroupAndClose();
        BulkProgressEvent event(BulkProgressEvent::COMPLETE);
        call(complete, &event);
        return;
    }
    listeners_.push_back(std::make_shared<Listener>(Listener{"complete", std::move(complete), fail, cat}));
    if (cat != SOLO) {
        auto it = assetGroupDict_.find(name);
        // No open group means that nothing had to be loaded for it since the last start(). Then
        // only the completion listener waits.
        if (it != assetGroupDict_.end()) {
            it->second.cb = fail;
            it->second.cat = cat;
            it->second.started = true;
        }
    }
    ++groupCount_;
    // Started last, so that the listener and the group are in place before the first event of the
    // queue can arrive.
    if (!queue->isRunning()) {
        queue->start();
    }
}

// --- queue events

void AssetsLoaderManager::onQueueComplete(const std::string& category, platform::Event& event) {
    // The callbacks below may call reset(), which clears the maps used here. The number is
    // therefore compared again after the generic callback, after the disk writes, before each
    // listener and before the final clean-up.
    auto gen = generation_;
    if (genericComplete_) {
        genericComplete_(&event);
    }
    if (gen != generation_) {
        return;
    }
    // Saving comes before the listeners, because a listener may fetch content with clearMemory set
    // and leave the queue item with nothing to save.
    writeCategory(category);
    if (gen != generation_) {
        return;
    }
    // Names the groups that this completion answers. A listener may start a new group in the same
    // category, and that one must survive the erase at the end.
    std::vector<std::string> before;
    if (category != SOLO) {
        reportGroupFailures(category);
        for (const auto& [name, group] : assetGroupDict_) {
            if (group.started && group.cat == category) {
                before.push_back(name);
            }
        }
    }
    // Listeners are gathered newest first: A, B, C registered in that order are called as C, B, A.
    // All are removed before the first call, so one that starts the category again registers a
    // fresh entry that waits for the next completion.
    std::vector<std::shared_ptr<Listener>> due;
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if ((*it)->loaderCategory == category && (*it)->listener) {
            due.push_back(*it);
        }
    }
    for (const auto& l : due) {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
    }
    for (const auto& l : due) {
        if (gen != generation_) {
            return;
        }
        l->listener(&event);
    }
    if (gen != generation_) {
        return;
    }
    for (const auto& name : before) {
        assetGroupDict_.erase(name);
    }
}

// Works in two passes. Callbacks and ids are copied first, because a callback may add assets or
// start groups and so change assetGroupDict_ during the walk. Groups without a failure get no
// report.
void AssetsLoaderManager::reportGroupFailures(const std::string& category) {
    std::vector<std::pair<Callback, std::vector<std::string>>> reports;
    for (const auto& [name, group] : assetGroupDict_) {
        if (!group.started || group.cat != category || !group.cb) {
            continue;
        }
        std::vector<std::string> failed;
        for (const auto& id : group.ids) {
            if (failedAssets_.count(id) != 0 && !in(failed, id)) {
                failed.push_back(id);
            }
        }
        if (!failed.empty()) {
            reports.emplace_back(group.cb, failed);
        }
    }
    for (auto& [cb, ids] : reports) {
        // The first failed id in the order of adding supplies the text and code of the cause,
        // while the event lists all failed ids. If a.png and b.png both failed, the code is that
        // of a.png.
        const auto& first = failedAssets_[ids.front()];
        auto original = std::make_shared<platform::net::IOErrorEvent>("error", first.text, first.errorID);
        events::ALMEvent event(events::ALMEvent::ERROR, original, ids);
        cb(&event);
    }
}

// A repeated failure overwrites the earlier text and code of the id. Group reports look failures
// up in this map, so it has to be filled before they are made.
void AssetsLoaderManager::recordFailure(const AssetDescriptorPtr& ad, const std::string& text, int errorID) {
    failedAssets_[ad->assetID()] = Failure{ad, text, errorID};
    if (failureHook) {
        failureHook(ad, text);
    }
}

// Decides for each failed item between a new attempt and a recorded failure, then clears the
// failed items so that the next error does not handle them again.
void AssetsLoaderManager::onQueueError(const std::string& category, platform::Event& event) {
    std::string text;
    int errorID = 0;
    if (auto* io = dynamic_cast<platform::net::IOErrorEvent*>(&event)) {
        text = io->text();
        errorID = io->errorID();
    }
    Game::Trace("BL Error : " + event.type() + " : " + std::to_string(errorID) + " : " + category + "\n" +
                text);
    // Single requests have an error listener of their own, set in attachSingle(). Going on here
    // would retry or record the same failure twice.
    if (category == SOLO) {
        return;
    }
    auto queue = getLoader(category);
    if (!queue) {
        return;
    }
    for (const auto& item : queue->getFailedItems()) {
        std::string id = item->id();
        auto ad = descriptorFor(id);
        // An item with 0 tries failed before any attempt was counted, so it gets another chance,
        // up to MAX_UNCOUNTED_RETRIES per id. Code 2121 is excluded and recorded at once. An id
        // seen for the first time starts at 0, as operator[] creates its counter.
        if (item->numTries == 0 && item->errorID() != 2121 && uncountedRetries_[id] < MAX_UNCOUNTED_RETRIES) {
            ++uncountedRetries_[id];
            Game::Trace("GROUPED ASSETS BL ERROR : where asset was tried 0 times before failing > " + id);
            // The last argument makes add() drop the failed item first. Otherwise add() would find
            // that item and queue nothing.
            add(ad, 20, category, true);
            if (!queue->isRunning()) {
                queue->start();
            }
        } else {
            recordFailure(ad, item->errorText(), item->errorID());
        }
    }
    queue->removeFailedItems();
}

// --- single assets

void AssetsLoaderManager::getSingleAsset(const AssetDescriptorPtr& ad, Callback listener,
                                         Callback errorlistener, bool removeExistingAsset,
                                         bool backgroundLoadAsset, StoredCallback cbStoredLocal) {
    // Requests one asset through the solo queue. It answers at once when the content is at hand or
    // the item has already failed, and otherwise leaves the answer to attachSingle(). For a null
    // descriptor neither callback runs.
    if (!ad) {
        return;
    }
    const std::string& id = ad->assetID();
    // Registered before the load begins, so that a save ending later finds it by id. One callback
    // is kept per id, and a later request replaces it.
    if (cbStoredLocal && storesLocally(*ad)) {
        cbOnAssetStored_[id] = cbStoredLocal;
    }
    int priority = 30;
    if (backgroundLoadAsset) {
        priority = 1;
        Game::Trace("Single Asset is being Background Loaded >> " + id + " <<");
        // Only one background request holds the slot at a time. Others wait here with their
        // callbacks until backgroundNext() takes them in order of arrival.
        if (bgAssetinQue_) {
            bgAssetQue_.push_back(SoloListener{ad, std::move(listener), std::move(errorlistener)});
            return;
        }
        bgAssetinQue_ = true;
    }
    add(ad, priority, SOLO, removeExistingAsset);
    // Each early return below has to give the background slot back. If one did not, bgAssetinQue_
    // would stay true and the waiting requests would never start.
    auto endBackground = [&]() {
        if (backgroundLoadAsset) {
            backgroundNext();
        }
    };
    auto member = assetCommunity_.find(id);
    // With a stored callback and a copy already on disk, that callback alone answers, with the
    // local path. Its map entry is erased before the call, so that a later save does not call it a
    // second time.
    if (storesLocally(*ad) && cbStoredLocal && AssetsStorage::isCached(*ad)) {
        cbOnAssetStored_.erase(id);
        std::string local = member != assetCommunity_.end() ? member->second.localPath : cachePath(*ad);
        cbStoredLocal(local);
        endBackground();
        return;
    }
    // add() does not queue an asset twice, so the item can be in the solo queue or in that of the
    // category it was first added to. Both are looked at.
    auto solo = getLoader(SOLO);
    auto soloItem = solo ? solo->get(id) : nullptr;
    auto item = memberItem(id);
    auto loaded = [](const LoadingItemPtr& i) {
        return i && i->isLoaded() && i->status == LoadingItem::STATUS_FINISHED;
    };
    if (contentIsCached(*ad) || loaded(soloItem) || loaded(item)) {
        platform::Event event("complete");
        call(listener, &event);
        endBackground();
        return;
    }
    // An item that failed earlier and is still in the queue answers with the error it kept,
    // instead of being waited for.
    if (soloItem && soloItem->status == LoadingItem::STATUS_ERROR) {
        platform::net::IOErrorEvent event("error", soloItem->errorText(), soloItem->errorID());
        call(errorlistener, &event);
        endBackground();
        return;
    }
    // Waiting or loading, in the solo queue or in the queue the asset was first put in.
    auto target = soloItem ? soloItem : item;
    if (target) {
        attachSingle(target, ad, std::move(listener), std::move(errorlistener), backgroundLoadAsset);
    } else {
        endBackground();
    }
    // Follows attachSingle(), so that the listeners are in place before the queue can send
    // anything.
    if (solo && !solo->isRunning()) {
        solo->start();
    }
    // The item belongs to another category's queue, so starting solo alone would not load it. That
    // queue is started too unless it is running or finished.
    if (item && item != soloItem) {
        auto other = getLoader(member->second.cat);
        if (other && !other->isRunning() && !other->isFinished()) {
            other->start();
        }
    }
}

// Hangs a complete and an error listener on the item. Whichever fires first removes both, so that
// one request gets one answer.
void AssetsLoaderManager::attachSingle(const LoadingItemPtr& item, const AssetDescriptorPtr& ad,
                                       Callback listener, Callback errorlistener, bool background) {
    // Shared by both listeners, because each must be able to remove the other. The lambdas copy
    // the pointer, and the list lives as long as one of them does.
    auto handles = std::make_shared<std::vector<platform::ListenerHandle>>();
    auto gen = generation_;
    // Weak, because the listeners are attached to this very item: a strong pointer inside them
    // would keep it alive through itself.
    std::weak_ptr<LoadingItem> weakItem = item;
    auto detach = [handles]() {
        for (auto& h : *handles) {
            h.remove();
        }
        handles->clear();
    };
    handles->push_back(item->addEventListener("complete", [=, this](platform::Event& e) {
        detach();
        if (gen != generation_) {
            return;
        }
        const std::string& id = ad->assetID();
        if (storesLocally(*ad)) {
            // The first load in a session is saved now, and its stored callback waits for
            // AssetsStorageADSaved(). An asset already on disk or already tried gets the callback
            // in the other branch. The id is noted before saving, so a failed save is not tried
            // again on each load.
            if (!AssetsStorage::isCached(*ad) && assetsStoredThisSession_.count(id) == 0) {
                assetsStoredThisSession_.insert(id);
                saveAnItem(ad);
            } else if (auto cb = cbOnAssetStored_.find(id); cb != cbOnAssetStored_.end()) {
                auto stored = cb->second;
                cbOnAssetStored_.erase(cb);
                auto m = assetCommunity_.find(id);
                if (m != assetCommunity_.end()) {
                    stored(m->second.localPath);
                }
            }
        }
        // The chain moves on before the listener runs, so a listener that throws or resets the
        // manager cannot hold it up.
        if (background) {
            backgroundNext();
        }
        call(listener, &e);
    }));
    handles->push_back(item->addEventListener("error", [=, this](platform::Event& e) {
        detach();
        if (gen != generation_) {
            return;
        }
        // If the item is gone, tries and code both read as 0, so the failure counts as one without
        // an attempt and may be retried.
        auto failed = weakItem.lock();
        int tries = failed ? failed->numTries : 0;
        int errorID = failed ? failed->errorID() : 0;
        const std::string& id = ad->assetID();
        // The same rule as in onQueueError(), with the same counter: retries of an id on either
        // route use up one common allowance.
        if (tries == 0 && errorID != 2121 && uncountedRetries_[id] < MAX_UNCOUNTED_RETRIES) {
            ++uncountedRetries_[id];
            Game::Trace("SINGLE ASSET ERROR : BL tried to load this asset 0 times > " + id);
            if (background) {
                // The posted getSingleAsset() asks for the slot again. If it were still taken, the
                // retry would join bgAssetQue_ with no running request left to call it up.
                bgAssetinQue_ = false;
            }
            // Posted: the failed item is still dispatching its error here.
            platform::MainLoop::instance().post([=, this]() {
                // A reset() between posting and running cancels the retry.
                if (gen == generation_) {
                    getSingleAsset(ad, listener, errorlistener, true, background);
                }
            });
            return;
        }
        Game::Trace("SINGLE ASSET ERROR : " + std::to_string(tries) + " : " + id);
        recordFailure(ad, failed ? failed->errorText() : std::string(), errorID);
        call(errorlistener, &e);
        if (gen != generation_) {
            return;
        }
        // Clears the failed item after the listener has run. A later request then queues the asset
        // anew instead of being answered with the old error.
        if (auto solo = getLoader(SOLO)) {
            solo->removeFailedItems();
        }
        if (background) {
            backgroundNext();
        }
    }));
}

// Passes no error callback, so the caller hears nothing of a failure; the chain of background
// requests still moves on.
void AssetsLoaderManager::backgroundLoad(const AssetDescriptorPtr& ad, Callback completeCallback) {
    getSingleAsset(ad, std::move(completeCallback), nullptr, false, true);
}

// Frees the slot and works through the waiting requests until one needs it again. With A already
// known, and B and C new, A is answered as a plain request, B takes the slot and C stays in line.
void AssetsLoaderManager::backgroundNext() {
    bgAssetinQue_ = false;
    while (!bgAssetQue_.empty()) {
        // Taken out of the list before the request is made, since getSingleAsset() can come back
        // into this method or append to the same list.
        SoloListener next = std::move(bgAssetQue_.front());
        bgAssetQue_.erase(bgAssetQue_.begin());
        if (assetCommunity_.count(next.ad->assetID()) != 0) {
            // Known meanwhile: answered as a plain single request, so its callbacks still run.
            getSingleAsset(next.ad, next.listener, next.errorlistener);
            continue;
        }
        getSingleAsset(next.ad, next.listener, next.errorlistener, false, true);
        return;
    }
}

// --- disk cache

void AssetsLoaderManager::writeCategory(const std::string& category) {
    if (bypassLocalStore_) {
        return;
    }
    // The list leaves the map before the loop. Saving can run a stored callback that adds assets
    // to this category, and those then go into a new list instead of changing the one being
    // walked.
    auto list = std::move(localUnSavedOrLoadedAssets_[category]);
    localUnSavedOrLoadedAssets_.erase(category);
    for (const auto& ad : list) {
        const std::string& id = ad->assetID();
        // Skips assets that the complete listener of a single request has already saved or tried
        // to save in this session.
        if (!AssetsStorage::isCached(*ad) && assetsStoredThisSession_.count(id) == 0) {
            assetsStoredThisSession_.insert(id);
            saveAnItem(ad);
        }
    }
}

// Picks the bytes to store according to extension and item type. It needs the loaded item still in
// its queue; without it nothing is saved and no error is raised.
void AssetsLoaderManager::saveAnItem(const AssetDescriptorPtr& ad) {
    auto item = memberItem(ad->assetID());
    if (!item || !item->isLoaded()) {
        return;
    }
    std::string ext = lowerExt(ad->assetID());
    std::shared_ptr<platform::ByteArray> bytes;
    // XML is held as a parsed tree, so it is written out as text again. The stored file can
    // therefore differ in layout from the one downloaded.
    if (ext == "xml" || in(BulkLoader::XML_EXTENSIONS, ext)) {
        auto content = getContentbyType(ad, AssetTypeEnum::XML);
        if (auto xml = content.asXml()) {
            std::string text = platform::Xml::write(*xml);
            bytes =
                std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(text.begin(), text.end()));
        }
    } else if (dynamic_cast<BinaryItem*>(item.get()) != nullptr || in(BulkLoader::SOUND_EXTENSIONS, ext) ||
               ext == "mp4") {
        // Raw bytes are stored as they arrived, and a sound that was decoded already gives its own
        // bytes back. The bytes may still belong to the queue, which storeContent() allows for by
        // copying them.
        auto content = item->content();
        if (auto b = content.asBytes()) {
            bytes = b;
        } else if (auto s = content.asSound()) {
            bytes = std::make_shared<platform::ByteArray>(s->bytes());
        }
    } else {
        bytes = item->getData();
    }
    // storeContent() throws on missing or empty data. Returning here means that an asset without
    // bytes is merely left unsaved.
    if (!bytes || bytes->length() == 0) {
        return;
    }
    storeContent(ad, bytes);
}

// Hands the bytes to the disk cache and throws when descriptor or data are missing. When a save
// succeeds, the stored callback is run by AssetsStorageADSaved(), not here.
void AssetsLoaderManager::storeContent(const AssetDescriptorPtr& ad,
                                       const std::shared_ptr<platform::ByteArray>& bytes) {
    if (!ad) {
        throw platform::ArgumentError("Cannot save asset data using a null asset descriptor");
    }
    if (!bytes || bytes->length() == 0) {
        throw platform::ArgumentError("Cannot save asset data lacking any byte data");
    }
    // The disk cache empties what it receives; the copy keeps the queue's content intact.
    auto copy = std::make_shared<platform::ByteArray>(bytes->bytes());
    int result = AssetsStorage::storeContent(ad, copy, false, static_cast<std::int32_t>(copy->length()));
    // Without room on disk there will be no local file, so the waiting callback gets the web path
    // in place of localPath.
    if (result == AssetsStorage::SAVE_OUT_OF_SPACE) {
        auto cb = cbOnAssetStored_.find(ad->assetID());
        auto m = assetCommunity_.find(ad->assetID());
        if (cb != cbOnAssetStored_.end() && m != assetCommunity_.end()) {
            auto stored = cb->second;
            cbOnAssetStored_.erase(cb);
            stored(m->second.path);
        }
    }
}

// Runs when the disk cache reports an asset as saved. The stored callback goes first; after it
// comes a deletion that deleteContent() had put off until the save was done.
void AssetsLoaderManager::AssetsStorageADSaved(const AssetDescriptorPtr& ad) {
    const std::string& id = ad->assetID();
    auto m = assetCommunity_.find(id);
    auto cb = cbOnAssetStored_.find(id);
    if (cb != cbOnAssetStored_.end() && m != assetCommunity_.end()) {
        auto stored = cb->second;
        cbOnAssetStored_.erase(cb);
        stored(m->second.localPath);
    }
    if (markedForDeleteDict_.count(id) != 0) {
        deleteContent(ad);
    }
}

// --- housekeeping

bool AssetsLoaderManager::hasItem(const IAssetDescriptor& ad) const {
    // An entry can outlive its weakly held value, so get() is asked as well. Being const, this
    // leaves an expired entry in the map, where cachedContent() would erase it.
    auto it = contentDictionary_.find(ad.assetID());
    if (it != contentDictionary_.end() && it->second.value->get()) {
        return true;
    }
    if (assetCommunity_.count(ad.assetID()) == 0) {
        return false;
    }
    // Searches all queues and not just the recorded one, as a solo item may exist beside the
    // category's.
    for (const auto& [n, q] : loaderDict_) {
        if (q->get(ad.assetID())) {
            return true;
        }
    }
    return false;
}

// pause(), resume() and remove() reach the item through its recorded category. False can mean an
// unknown asset as well as a refusal by the queue.
bool AssetsLoaderManager::pause(const IAssetDescriptor& ad) {
    auto q = getLoader(ad);
    return q ? q->pause(ad.assetID()) : false;
}

bool AssetsLoaderManager::resume(const IAssetDescriptor& ad) {
    auto q = getLoader(ad);
    return q ? q->resume(ad.assetID()) : false;
}

// Affects the queue only. The memory and disk copies stay, and so does the assetCommunity_ entry,
// which a later add() uses for the paths.
bool AssetsLoaderManager::remove(const IAssetDescriptor& ad) {
    auto q = getLoader(ad);
    return q ? q->remove(ad.assetID()) : false;
}

void AssetsLoaderManager::pauseAll(const std::string& category) {
    if (auto q = getLoader(category)) {
        q->pauseAll();
    } else {
        Game::Trace("AssetsLoaderManager :: Missing Category - " + category + " - PLEASE FIX");
    }
}

bool AssetsLoaderManager::resumeAll(const std::string& category) {
    if (auto q = getLoader(category)) {
        return q->resumeAll();
    }
    Game::Trace("AssetsLoaderManager :: Missing Category - " + category + " - PLEASE FIX");
    return false;
}

// Empties the queue but keeps it registered, so it can be filled again. categoryRemove() gives up
// the queue as well.
void AssetsLoaderManager::removeAll(const std::string& category) {
    if (auto q = getLoader(category)) {
        q->removeAll();
    } else {
        Game::Trace("AssetsLoaderManager :: Missing Category - " + category + " - PLEASE FIX");
    }
}

// Drops the queue together with the records of its assets. Afterwards getContentbyType() refuses
// these assets, even if the memory cache still has their content, until they are added again.
void AssetsLoaderManager::categoryRemove(const std::string& category) {
    auto q = getLoader(category);
    if (!q) {
        return;
    }
    for (auto it = assetCommunity_.begin(); it != assetCommunity_.end();) {
        it = it->second.cat == category ? assetCommunity_.erase(it) : std::next(it);
    }
    // The maps are updated before the queue is emptied, so code that runs during removeAll() no
    // longer finds the category. q keeps the queue alive until the end.
    queueHooks_.erase(category);
    loaderDict_.erase(category);
    // Cleared, so that the category can be made again later under the same name.
    q->removeAll();
    q->clear();
}

// The type is registered with BulkLoader as a whole, not with one queue.
bool AssetsLoaderManager::registerNewType(const std::string& extension, const std::string& type,
                                          BulkLoader::ItemFactory withClass) {
    return BulkLoader::registerNewType(extension, type, std::move(withClass));
}

// Asks the memory cache, then the disk and, if wanted, the queue item. The method is not const
// because the memory check may erase an expired entry.
bool AssetsLoaderManager::contentIsDownloaded(const IAssetDescriptor& ad, bool checkBulkLoader) {
    if (contentIsCached(ad) || AssetsStorage::isCached(ad)) {
        return true;
    }
    if (checkBulkLoader) {
        auto item = memberItem(ad.assetID());
        return item && item->isLoaded();
    }
    return false;
}

// Looks at the disk alone, without asking storesLocally(), so the answer does not depend on
// bypassLocalStore_.
bool AssetsLoaderManager::contentIsStored(const IAssetDescriptor& ad) const {
    return AssetsStorage::isCached(ad);
}

// --- memory cache

AssetContent AssetsLoaderManager::cachedContent(const std::string& id) {
    auto it = contentDictionary_.find(id);
    if (it == contentDictionary_.end()) {
        return {};
    }
    // get() can come back empty although the entry exists, when the value was held weakly. The
    // returned copy holds its own share, so the content cannot vanish between this test and its
    // use.
    AssetContent content = it->second.value->get();
    if (!content) {
        // An expired entry goes together with its deletion mark, since no cached content is left
        // to delete.
        contentDictionary_.erase(it);
        markedForDeleteDict_.erase(id);
    }
    return content;
}

bool AssetsLoaderManager::contentIsCached(const IAssetDescriptor& ad) {
    return static_cast<bool>(cachedContent(ad.assetID()));
}

void AssetsLoaderManager::cacheContent(const AssetDescriptorPtr& ad, const AssetContent& content) {
    if (!ad || !content) {
        return;
    }
    // Weak only when automatic deletion is on, the descriptor agrees and the kind is selected. A
    // mask of 0 selects all kinds. With 24, that is 8 + 16, Bitmap and BitmapData go weak while a
    // Sound (64) stays strong.
    bool useWeak = autoDeleteContent_ && ad->useWeakReference() &&
                   (autoDeleteContentFlags == 0 || (autoDeleteContentFlags & bitOf(content.kind)) != 0);
    AssetCacheReference entry;
    entry.ad = ad;
    entry.useWeak = useWeak;
    entry.value->set(content, useWeak, useWeak ? WEAK_REFERENCE_TIMEOUT : 0);
    // Replaces the whole entry, its WeakValue included, so each successful fetch begins a new
    // holding period and clears temporarilyStrong.
    contentDictionary_[ad->assetID()] = std::move(entry);
}

// Does nothing for strong entries, which need no extra hold. The flag marks the entry with "#" in
// getSavedContentStr().
void AssetsLoaderManager::holdCacheTemporarily(const std::string& id) {
    auto it = contentDictionary_.find(id);
    if (it == contentDictionary_.end() || !it->second.useWeak) {
        return;
    }
    it->second.temporarilyStrong = true;
    it->second.value->makeStrongTemporarily();
}

// UNTYPED matches none of the type names, so the queue is asked without a filter and whatever kind
// it has is taken.
AssetContent AssetsLoaderManager::getContent(const AssetDescriptorPtr& ad, bool clearMemory) {
    return getContentbyType(ad, UNTYPED, clearMemory);
}

// Tries the memory cache, then the queue, converts the result and caches the converted form. The
// cached kind thus follows the last request: an image held as Bitmap and asked for as BitmapData
// stays in the cache as BitmapData.
AssetContent AssetsLoaderManager::getContentbyType(const AssetDescriptorPtr& ad, const std::string& typeIn,
                                                   bool clearMemory) {
    if (!ad) {
        Game::Trace(
            "Asset has not been loaded and the IAssetDescriptor argument is null. Please check if add() is "
            "called before requesting content data.");
        return {};
    }
    const std::string& id = ad->assetID();
    auto member = assetCommunity_.find(id);
    // The record made by add() is required even when the memory cache still holds content for this
    // id.
    if (member == assetCommunity_.end()) {
        Game::Trace("Asset has not been loaded (" + id +
                    "). Please check if add() is called before requesting content data.");
        return {};
    }
    std::string type = typeIn.empty() ? AssetTypeEnum::CLIP : typeIn;
    // clearMemory concerns the queue's reference only. The entry in the memory cache is written
    // again below either way.
    if (ALWAYS_CLEAR_MEMORY) {
        clearMemory = true;
    }
    AssetContent content = cachedContent(id);
    if (!content) {
        content = retrieveBLContent(ad, type, clearMemory);
    }
    if (content) {
        content = checkDataConversions(ad, content, type);
    }
    if (!content) {
        Game::Trace("Issue loading > Type:" + (type == UNTYPED ? std::string("null") : type) +
                    " > Cat:" + member->second.cat + " > Asset:" + id +
                    " > ClearMem:" + (clearMemory ? "true" : "false"));
        return {};
    }
    cacheContent(ad, content);
    return content;
}

// Asks the queue for the wanted kind first and then for any kind. Callers can therefore receive
// another kind than they named and must check it.
AssetContent AssetsLoaderManager::retrieveBLContent(const AssetDescriptorPtr& ad, const std::string& type,
                                                    bool clearMemory) {
    const std::string& id = ad->assetID();
    auto item = memberItem(id);
    if (!item) {
        Game::Trace("loading item coming null for  " + id);
        return {};
    }
    // memberItem() has just passed through the same two lookups, so neither the record nor the
    // queue can be missing here.
    auto queue = getLoader(assetCommunity_[id].cat);
    if (item->isClipLibrary() && item->bytesTotal() > 500000) {
        Game::Trace("Found an asset that is more than 500kb " + id + " -- " +
                    std::to_string(item->bytesTotal() / 1000) + "kb ");
    }
    using K = AssetContent::Kind;
    // BitmapData is fetched as Bitmap and unwrapped later by checkDataConversions(), and a Clip
    // also serves a Sprite request. The list stays empty for UNTYPED and for unknown names.
    std::vector<K> kinds;
    if (type == "Binary" || type == "ByteArray")
        kinds = {K::Bytes};
    else if (type == "Bitmap" || type == "BitmapData")
        kinds = {K::Bitmap};
    else if (type == "Clip")
        kinds = {K::Clip};
    else if (type == "Sound")
        kinds = {K::Sound};
    else if (type == "Sprite")
        kinds = {K::Clip, K::Sprite};
    else if (type == "String")
        kinds = {K::Text};
    else if (type == "XML")
        kinds = {K::Xml};
    AssetContent content;
    if (!kinds.empty()) {
        content = queue->take(id, clearMemory, kinds);
    }
    // Needed for sounds loaded as plain bytes: a request for Sound finds none above, gets the
    // Bytes here, and checkDataConversions() makes the Sound from them.
    if (!content) {
        content = queue->take(id, clearMemory, {});
    }
    return content;
}

// Converts where it knows how and otherwise returns the content unchanged, so the kind of the
// result is not guaranteed to be the one asked for.
AssetContent AssetsLoaderManager::checkDataConversions(const AssetDescriptorPtr& ad,
                                                       const AssetContent& content, const std::string& type) {
    std::string ext = lowerExt(ad->assetID());
    bool imageFile = in(BulkLoader::IMAGE_EXTENSIONS, ext);
    // A picture file that loaded as a clip: its first child, when that is a picture.
    std::shared_ptr<platform::Bitmap> firstPicture;
    if (auto clip = content.asClip(); clip && imageFile && clip->numChildren() > 0) {
        firstPicture = std::dynamic_pointer_cast<platform::Bitmap>(clip->getChildAt(0));
    }
    if ((type == "Bitmap" || type == "BitmapData") && imageFile) {
        if (type == "BitmapData" && content.kind == AssetContent::Kind::Bitmap) {
            auto data = content.asBitmap()->bitmapData();
            // A bitmap without pixel data is handed back as it is, so the caller gets a Bitmap
            // instead of empty content.
            return data ? AssetContent::bitmapData(data) : content;
        }
        if (firstPicture && type == "BitmapData") {
            return AssetContent::bitmapData(firstPicture->bitmapData());
        }
    }
    // Other requests for such a file, Clip included, get a new Bitmap made from the picture's
    // data. The child itself stays in the clip.
    if (firstPicture) {
        return AssetContent::bitmap(std::make_shared<platform::Bitmap>(firstPicture->bitmapData()));
    }
    // Depends on the extension and not on the requested type, so a Binary request for a sound file
    // gives a Sound too. Empty bytes are passed through undecoded.
    if (content.kind == AssetContent::Kind::Bytes && in(BulkLoader::SOUND_EXTENSIONS, ext)) {
        auto bytes = content.asBytes();
        if (bytes->length() >= 1) {
            return AssetContent::sound(platform::media::Sound::fromCompressedBytes(bytes->bytes()));
        }
    }
    return content;
}

// Fetches the library clip and takes the object at the descriptor's export name out of it. Each
// call removes that child from the clip and sends the clip back to frame 1 for the next label.
std::shared_ptr<platform::DisplayObject> AssetsLoaderManager::getContentByLabel(const AssetDescriptorPtr& ad,
                                                                                bool clearMemory) {
    auto clip = getContentbyType(ad, AssetTypeEnum::CLIP, clearMemory).asClip();
    // Null for a null descriptor, for failed loads and for content that is not a clip.
    // getLabelAssetFromClip() then answers null as well.
    if (clip) {
        clip->stop();
    }
    return getLabelAssetFromClip(clip, ad ? ad->exportName() : std::string(), true, true);
}

// Moves the clip to the label and gives the first child of that frame. The answer is null for a
// missing clip, an empty label or a frame without children. An unknown label gives null too, but
// throws under a debugger.
std::shared_ptr<platform::DisplayObject>
AssetsLoaderManager::getLabelAssetFromClip(const std::shared_ptr<platform::MovieClip>& clip,
                                           const std::string& labelName, bool doRemove,
                                           bool returnToFirstFrame) {
    if (!clip || labelName.empty()) {
        return nullptr;
    }
    auto root = std::dynamic_pointer_cast<platform::media::ClipLibraryRoot>(clip);
    std::string url = root ? root->url() : std::string();
    if (clip->currentFrameLabel() != labelName) {
        bool found = false;
        for (const auto& l : clip->currentLabels()) {
            found = found || l.name == labelName;
        }
        if (!found) {
            if (platform::Capabilities::isDebugger()) {
                throw platform::Error("Cant find asset frame label " + labelName + " (" + url + ")");
            }
            return nullptr;
        }
        clip->gotoAndStop(labelName);
    }
    // Leaves the label and enters it again, so that the frame can set up its children anew. This
    // matters when an earlier call took the child with doRemove and left the clip standing on the
    // label.
    if (clip->numChildren() == 0) {
        clip->gotoAndStop(1);
        clip->gotoAndStop(labelName);
    }
    if (clip->numChildren() == 0) {
        // Answered as a label the clip lacks would be, so that one bad library frame does not
        // throw through whoever asked.
        Game::Trace("No children found on frame label " + labelName + ", frame " +
                    std::to_string(clip->currentFrame()) + " (" + url + ")");
        if (returnToFirstFrame) {
            clip->gotoAndStop(1);
        }
        return nullptr;
    }
    // child holds a share of its own before the removal, so the object outlives its place in the
    // clip.
    auto child = clip->getChildAt(0);
    if (doRemove) {
        clip->removeChild(child.get());
    }
    if (returnToFirstFrame) {
        clip->gotoAndStop(1);
    }
    return child;
}

// Frees the memory held for an asset but keeps its disk copy and its record. Assets without a
// record or a queue are ignored.
void AssetsLoaderManager::deleteContent(const AssetDescriptorPtr& ad) {
    if (!ad) {
        return;
    }
    const std::string& id = ad->assetID();
    auto member = assetCommunity_.find(id);
    if (member == assetCommunity_.end()) {
        return;
    }
    auto queue = getLoader(member->second.cat);
    if (!queue) {
        return;
    }
    if (!storesLocally(*ad) || AssetsStorage::isCached(*ad)) {
        // Only the references go: content still shown elsewhere stays intact with its owners.
        if (queue->get(id)) {
            (void)queue->take(id, true, {});
        }
        contentDictionary_.erase(id);
        markedForDeleteDict_.erase(id);
    } else {
        // The asset is to be stored but is not on disk yet, so the save may still need the
        // content. AssetsStorageADSaved() finds this mark later and calls deleteContent() again.
        markedForDeleteDict_.insert(id);
    }
}

// --- reports

std::string AssetsLoaderManager::getCacheHitReport() const {
    // Before the first attempt this is 0.0 / 0, which is not a number and is printed as "NaN".
    // With 3 hits in 4 attempts it is 75.
    double pct = static_cast<double>(assetsFoundIncache_) / assetLoadAttempts_ * 100;
    return "Num of success--" + std::to_string(assetsFoundIncache_) + "\nnum attempts--" +
           std::to_string(assetLoadAttempts_) + "\npercentage--" +
           (std::isnan(pct) ? "NaN" : std::to_string(pct));
}

std::string AssetsLoaderManager::printBulkLoaders() const {
    std::string out = "\n---------------\nPrinting stored bulk loaders";
    for (const auto& [name, q] : loaderDict_) {
        out += "\n\t " + q->toString() + ", finished: " + (q->isFinished() ? "true" : "false") +
               ", running: " + (q->isRunning() ? "true" : "false");
        int index = 0;
        for (const auto& item : q->items()) {
            out += "\n\t\t [" + std::to_string(index++) + "] " + item->toString();
        }
    }
    return out;
}

std::string AssetsLoaderManager::getSavedContentStr(bool showByteArrays) {
    std::string out =
        "\n---------------\nPrinting content stored in ALM cache (* = weakly referenced content, # = "
        "temporary strong reference)\n\t autoDeleteContent: ";
    out += autoDeleteContent_ ? "true" : "false";
    // The pointers lead into contentDictionary_, so nothing below may change that map. That is why
    // entries are read with get() and not with cachedContent(), which erases expired ones.
    std::map<std::string, std::vector<std::pair<std::string, const AssetCacheReference*>>> byType;
    std::vector<std::string> gone;
    for (const auto& [id, entry] : contentDictionary_) {
        auto content = entry.value->get();
        if (content) {
            byType[typeNameOf(content.kind)].emplace_back(id, &entry);
        }
    }
    for (const auto& [type, entries] : byType) {
        out += "\n\t" + type;
        int byteArrays = 0;
        for (const auto& [id, entry] : entries) {
            auto content = entry->value->get();
            // Byte arrays are only counted here, and the total is printed after the other entries
            // of the type.
            if (content.kind == AssetContent::Kind::Bytes && !showByteArrays) {
                ++byteArrays;
                continue;
            }
            auto m = assetCommunity_.find(id);
            std::string url = m != assetCommunity_.end() ? m->second.path : id;
            // Splits the address for reading: "img/ui/a.png" prints "a.png" first and "img/ui/" on
            // the next line. Without a slash the whole text is the name and the second line stays
            // blank.
            auto slash = url.rfind('/');
            out += std::string("\n\t\t") + (entry->useWeak ? "*" : "") +
                   (entry->temporarilyStrong ? "#" : "") +
                   (slash == std::string::npos ? url : url.substr(slash + 1));
            out += "\n\t\t\t" + (slash == std::string::npos ? std::string() : url.substr(0, slash + 1));
            out += "\n\t\t\t" + id;
            if (auto b = content.asBytes()) {
                // Rounded to whole units of 1024 bytes: 1536 bytes show as 2 kb and 500 bytes as 0
                // kb.
                out += "\t (" + std::to_string(static_cast<long long>(std::round(b->length() / 1024.0))) +
                       " kb)";
            }
            if (!entry->ad->exportName().empty()) {
                out += "\n\t\t\t\tLast Request: " + entry->ad->exportName();
            }
        }
        if (!showByteArrays && byteArrays > 0) {
            out += "\n\t\t" + std::to_string(byteArrays) + " ByteArrays";
        }
    }
    return out;
}

} // namespace r51core::assets
