/*
 * Keeps one reference per texture key through two flows, upload and restore. loadTexture starts an
 * upload job for a new key; the job's callbacks return to uploadFinished or uploadFailed, which
 * find the reference again by key and tell its requesters. After a lost context the restore
 * callbacks run restoreTexture, which only gathers file names per bundle; onContextRestored then
 * starts the reloads, reuploadBundle fills the textures, and bundleReady or bundleFailed ends each
 * reload through endReload. Requesters and reloaders may call back before the call to them
 * returns, so the code works on snapshots and updates its maps before it notifies.
 */
#include "assets/textures/MasterTextureManager.h"

#include <algorithm>

#include "assets/textures/SceneMasterTextures.h"
#include "platform/amf/ByteArray.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/events/Event.h"
#include "platform/media/PictureLoader.h"
#include "r51/assetdata/data/TextureList.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/GlobalEventManager.h"

namespace assets::textures {

using interfaces::ITextureRequester;
using platform::gpu::Texture;

namespace {

// Until the loaders install theirs: every reload fails at once, so that a restore still ends.
class NoBundleReloader : public interfaces::IBundleReloader {
public:
    std::shared_ptr<void> reload(const std::string& url, TextureData, Done, Done failed) override {
        platform::trace("[MasterTextureManager] no bundle reloader installed; cannot reload " + url);
        failed();
        return nullptr;
    }
};

} // namespace

// --- references

std::vector<MasterTextureManager::RequesterPtr> MasterTextureManager::TextureReference::requesters() const {
    // Strong copies, so a caller can notify them while requesters join or leave and none is
    // destroyed halfway through the loop.
    std::vector<RequesterPtr> out;
    for (const auto& w : requesters_) {
        if (auto r = w.lock()) {
            out.push_back(std::move(r));
        }
    }
    return out;
}

void MasterTextureManager::TextureReference::addRequestor(const RequesterPtr& requester) {
    for (const auto& w : requesters_) {
        if (w.lock() == requester) {
            return;
        }
    }
    requesters_.push_back(requester);
}

bool MasterTextureManager::TextureReference::removeRequester(const ITextureRequester* requester) {
    requesters_.erase(std::remove_if(requesters_.begin(), requesters_.end(),
                                     [requester](const auto& w) {
                                         // A requester that leaves from its own destructor has an
                                         // expired weak pointer by then, so comparing addresses
                                         // alone would miss it. Taking out every expired entry
                                         // covers that case, and requesters that vanished without
                                         // leaving.
                                         auto r = w.lock();
                                         return !r || r.get() == requester;
                                     }),
                      requesters_.end());
    return requesters_.empty();
}

void MasterTextureManager::TextureReference::dispose() {
    if (texture_) {
        texture_->dispose();
        texture_.reset();
    }
    requesters_.clear();
    // Dropping the jobs cancels them: their pending callbacks hold only weak pointers to them.
    atfJob_.reset();
    pngJob_.reset();
}

// --- registry

void MasterTextureManager::forgetProcessState() {
    restoring_.clear();
    burstOpen_ = false;
    toRestore_ = 0;
    restored_ = 0;
    reloader_ = std::make_shared<NoBundleReloader>();
}

MasterTextureManager::MasterTextureManager() : reloader_(std::make_shared<NoBundleReloader>()) {
    // The GPU layer restores every texture first, then announces that it has: the end of the burst
    // of restore callbacks.
    restoredListener_ = platform::gpu::ContextRegistry::instance().addEventListener(
        platform::gpu::Event::TEXTURES_RESTORED, [this](platform::Event&) { onContextRestored(); });
}

void MasterTextureManager::setBundleReloader(std::shared_ptr<interfaces::IBundleReloader> reloader) {
    // reloader_ is never null, which onContextRestored relies on; passing null here brings the
    // failing default back.
    reloader_ = reloader ? std::move(reloader) : std::make_shared<NoBundleReloader>();
}

bool MasterTextureManager::loadTexture(const RequesterPtr& requester, const std::string& key,
                                       const TextureData& data, bool isAtf, bool useMipMapping) {
    const std::string missing = "[MasterTextureManager] Data not found for key: " + key;
    if (isAtf ? !data.bytes : !data.bitmap) {
        platform::trace(missing);
        return false;
    }
    auto it = references_.find(key);
    if (it == references_.end()) {
        auto ref = std::make_shared<TextureReference>();
        // The reference enters the map before the job starts, because a job that ends inside start
        // looks its key up there. For a key already present, data is not uploaded: the requester
        // joins the upload or texture that exists.
        it = references_.emplace(key, ref).first;
        TextureReady ready = [this](const std::shared_ptr<Texture>& t, const std::string& k) {
            uploadFinished(t, k);
        };
        TextureFailed failed = [this](const std::string& k, const std::string& m) { uploadFailed(k, m); };
        try {
            if (isAtf) {
                ref->atfJob_ =
                    std::make_shared<SceneMasterATFTexture>(data.bytes, key, ready, failed, useMipMapping);
                ref->atfJob_->start();
            } else {
                ref->pngJob_ =
                    std::make_shared<SceneMasterPNGTexture>(data.bitmap, key, ready, failed, useMipMapping);
                ref->pngJob_->start();
            }
        } catch (const platform::Error& e) {
            references_.erase(key);
            ref->dispose();
            platform::trace(missing + " " + e.what());
            return false;
        }
    }
    auto ref = it->second;
    ref->addRequestor(requester);
    // Covers a texture that was there before this requester joined, including one whose upload
    // ended inside start. Otherwise uploadFinished delivers it later. A requester that asks twice
    // is listed once but is handed the texture again.
    if (ref->texture_) {
        requester->addTexture(ref->texture_, key);
    }
    return true;
}

void MasterTextureManager::uploadFinished(const std::shared_ptr<Texture>& texture, const std::string& key) {
    auto it = references_.find(key);
    if (it == references_.end()) {
        platform::trace("Disposing a texture since no reference was found. Key: " + key);
        texture->dispose();
        return;
    }
    auto ref = it->second;
    ref->texture_ = texture;
    ref->atfJob_.reset();
    ref->pngJob_.reset();
    const auto requesters = ref->requesters();
    for (const auto& r : requesters) {
        r->addTexture(texture, key);
    }
    // One requester that restores by itself is enough to keep the registry's callback off this
    // texture. The choice is made here, from the requesters present when the upload ends. The
    // disposed check is needed because addTexture may have made the last requester leave.
    const bool anyOwnRestore = std::any_of(requesters.begin(), requesters.end(),
                                           [](const RequesterPtr& r) { return r->usesOwnRestore(); });
    if (!anyOwnRestore && !texture->disposed()) {
        texture->root().setRestoreCallback([this, key](Texture&) { restoreTexture(key); });
    }
}

void MasterTextureManager::uploadFailed(const std::string& key, const std::string& message) {
    auto it = references_.find(key);
    if (it == references_.end()) {
        return;
    }
    // The entry goes before anyone is told, so a requester that asks again from textureFailed gets
    // a new upload. The requesters are copied before dispose, which clears the list.
    auto ref = it->second;
    references_.erase(it);
    const auto requesters = ref->requesters();
    ref->dispose();
    platform::trace("[MasterTextureManager] upload failed for key: " + key + " " + message);
    for (const auto& r : requesters) {
        r->textureFailed(key, message);
    }
}

void MasterTextureManager::removeFromTextureReference(const ITextureRequester* requester,
                                                      const std::string& key) {
    auto it = references_.find(key);
    if (it == references_.end()) {
        return;
    }
    if (it->second->removeRequester(requester)) {
        auto ref = it->second;
        references_.erase(it);
        ref->dispose();
    }
}

std::shared_ptr<Texture> MasterTextureManager::getTexture(const std::string& key, bool returnErrorTexture) {
    auto it = references_.find(key);
    if (it != references_.end()) {
        return it->second->texture_;
    }
    if (!returnErrorTexture) {
        return nullptr;
    }
    if (!errorTexture_) {
        errorTexture_ = Texture::fromColor(256, 256, 0xFFFF0000);
    }
    return errorTexture_;
}

const MasterTextureManager::TextureReference*
MasterTextureManager::getReference(const std::string& key) const {
    auto it = references_.find(key);
    return it == references_.end() ? nullptr : it->second.get();
}

void MasterTextureManager::reset() {
    // The map is emptied before anything is disposed, so a call that comes back in meanwhile finds
    // no half-disposed reference. The clear is needed since a moved-from map has no guaranteed
    // content.
    auto refs = std::move(references_);
    references_.clear();
    for (auto& [key, ref] : refs) {
        ref->dispose();
    }
    if (errorTexture_) {
        errorTexture_->dispose();
        errorTexture_.reset();
    }
}

// --- restore after a lost context

void MasterTextureManager::restoreTexture(const std::string& key) {
    // Set even when the key is skipped below: it records only that a callback came, and toRestore_
    // says whether there is anything to reload.
    burstOpen_ = true;
    auto it = references_.find(key);
    if (it == references_.end()) {
        return;
    }
    const auto requesters = it->second->requesters();
    if (requesters.empty()) {
        return;
    }
    const auto& first = requesters.front();
    switch (first->restoreKind()) {
    case ITextureRequester::RestoreKind::SeparateFile:
        // Neither reloaded nor counted: the two counts of a restore only cover bundle reloads.
        platform::trace(" This asset is still not exported ! ! ! " + first->urlLostContext());
        return;
    case ITextureRequester::RestoreKind::None:
        return;
    case ITextureRequester::RestoreKind::InFileBundle:
        break;
    }
    const std::string url = first->urlLostContext();
    // A bundle key is the bundle's url, a bar and the file name: "ships|hull" is split at the
    // first bar and "hull" is stored. reuploadBundle rebuilds the key from url and name, so
    // urlLostContext must equal the part before the bar.
    const auto bar = key.find('|');
    if (url.empty() || bar == std::string::npos) {
        return;
    }
    // One reload per bundle: it uploads every lost master of that bundle again.
    auto [entry, isNew] = restoring_.try_emplace(url);
    // With three lost masters in one new bundle entry, fileNames grows to three while toRestore_
    // rises by one. An entry whose reload is still running takes further names too.
    entry->second.fileNames.push_back(key.substr(bar + 1));
    if (!isNew) {
        return;
    }
    ++toRestore_;
    lastReloadUrl_ = url;
}

void MasterTextureManager::onContextRestored() {
    if (!burstOpen_) {
        // No texture of ours was lost: the restore has nothing to wait for.
        announceUploaded();
        return;
    }
    burstOpen_ = false;
    if (toRestore_ == 0) {
        announceUploaded();
        return;
    }
    // Reloads start once the burst is complete, so that each knows every lost master of its bundle.
    std::vector<std::string> urls;
    // The urls are copied out because a reload can end inside the call and erase its entry, which
    // would break a loop over restoring_. Entries that have a handle are already running and are
    // not started twice.
    for (auto& [url, entry] : restoring_) {
        if (!entry.reload && !entry.ended) {
            urls.push_back(url);
        }
    }
    for (const auto& url : urls) {
        auto handle = reloader_->reload(
            url, [this, url](const platform::amf::Value& mapTxrs) { reuploadBundle(url, mapTxrs); },
            [this, url] { bundleReady(url); }, [this, url] { bundleFailed(url); });
        // A reload that already ended inside `reload` is gone from the list; its handle goes too.
        auto it = restoring_.find(url);
        if (it != restoring_.end()) {
            it->second.reload = std::move(handle);
        }
    }
}

void MasterTextureManager::reuploadBundle(const std::string& url, const platform::amf::Value& mapTxrs) {
    auto entry = restoring_.find(url);
    if (entry == restoring_.end()) {
        return;
    }
    for (const auto& fileName : entry->second.fileNames) {
        auto ref = references_.find(url + "|" + fileName);
        // A master that was released meanwhile, has no texture yet or is not in the bundle's data
        // is skipped; it does not fail the reload.
        if (ref == references_.end() || !ref->second->texture_ || !mapTxrs.isObject()) {
            continue;
        }
        platform::amf::Value stored = mapTxrs.get(fileName);
        if (!stored.isByteArray()) {
            continue;
        }
        const platform::ByteArray bytes = r51::assetdata::data::TextureList::inflated(stored.bytes());
        Texture& root = ref->second->texture_->root();
        try {
            if (r51::assetdata::data::TextureList::isAtf(bytes)) {
                // The container's own reader, as at the first upload: the same checks, the same pixels.
                root.uploadCompressedData(bytes.bytes());
            } else {
                std::string error;
                auto bitmap = platform::media::PictureLoader::decodeNow(bytes.bytes(), error);
                if (!bitmap) {
                    platform::trace(" Asset cannot be uploaded IO Error" + url + ":" + fileName);
                    // Ending the reload erases the entry whose fileNames this loop walks, so the
                    // return must follow at once.
                    bundleFailed(url);
                    return;
                }
                root.uploadBitmapData(*bitmap);
            }
        } catch (const platform::Error& e) {
            platform::trace(" Error in uploading the texture " + url + ":" + fileName);
            platform::trace("Error:" + e.stackTrace());
            bundleFailed(url);
            return;
        }
    }
}

// True only for the first end of a reload: a bundle that fails in reuploadBundle and then reports
// ready finds its entry gone and is not counted again.
bool MasterTextureManager::endReload(const std::string& url) {
    auto it = restoring_.find(url);
    if (it == restoring_.end() || it->second.ended) {
        return false;
    }
    it->second.ended = true;
    // The reload's loader and its provider go once it has ended; on a later turn, since the
    // reload may be the caller on the stack.
    auto handle = std::move(it->second.reload);
    restoring_.erase(it);
    if (handle) {
        platform::MainLoop::instance().post([handle] {});
    }
    return true;
}

void MasterTextureManager::bundleReady(const std::string& url) {
    if (!endReload(url)) {
        return;
    }
    ++restored_;
    // With two bundles, the first gives 1 of 2 and stays silent, the second gives 2 of 2 and
    // announces.
    if (restored_ == toRestore_) {
        announceUploaded();
    }
}

void MasterTextureManager::bundleFailed(const std::string& url) {
    if (!endReload(url)) {
        return;
    }
    // One failure announces at once, without waiting for the other bundles.
    announceUploaded();
    platform::trace(" Failed to load World Object Renderer. Path is " + lastReloadUrl_);
}

void MasterTextureManager::announceUploaded() {
    // Reloads still running keep going; their end counts for nothing, as the counts start again.
    toRestore_ = 0;
    restored_ = 0;
    r51core::events::TextureStateEvent event(r51core::events::TextureStateEvent::TEXTURE_UPLOADED);
    // The global bus, not the GPU one: the game root closes its splash popup on this event there.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

} // namespace assets::textures
