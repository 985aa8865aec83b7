/*
 * Serves display objects along two paths that share the class cache, the domain map and the extra
 * instancing methods. The synchronous path, getInstanceFromLibrary, answers at once and needs
 * activate() first; the typed getters for sprites, clips and bitmaps cast its result. The queued
 * path starts in makeRequests, which files requests by asset id and subscribes to the frame event;
 * processAssetList then walks the queues, and the first retrieval method to accept a request
 * settles it through its batch. Callbacks run in the middle of that pass and may queue more, so
 * the order of removing, serving and counting matters throughout.
 */
#include "r51core/assets/AssetsContentManager.h"

#include <algorithm>

#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/media/ClipLibrary.h"
#include "r51core/Game.h"
#include "r51core/assets/loading/AssetTypeEnum.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/korvex/interfaces/IAssetPlaceholder.h"

namespace r51core::assets {

namespace {

using platform::media::ClassDefinitionPtr;
using platform::media::ClassDomain;

AssetsLoaderManager& alm() {
    return AssetsLoaderManager::instance();
}

std::string describe(const IAssetDescriptor& ad) {
    return "[" + ad.assetID() + "] [" + ad.exportName() + "] access type " +
           std::to_string(ad.accessType().value);
}

} // namespace

AssetsContentManager::AssetsContentManager() {
    reset();
}

void AssetsContentManager::reset() {
    frame_.unsubscribe();
    active_ = false;
    treatExportNamesAsFrameLabels_ = false;
    retrieveImmediately = false;
    allowAutoBitmapCaching = true;
    missingAssetClass = nullptr;
    enableErrorChecking = false;
    listenerCount_ = 0;
    classesByUniqueID_.clear();
    appDomainsByLibrary_.clear();
    contentRequests_.clear();
    unusedClipsByAssetID_.clear();
    extraInstancingMethods_.clear();
    // The first method to return true ends the search, so the order counts: outside frame-label
    // mode retrieveByClass accepts whatever it is given, and a FRAME_LABEL request must meet
    // retrieveByLabel before it. This is also what fills the list for a new manager, as the
    // constructor only calls reset().
    retrievalMethods = {[this](const std::shared_ptr<ContentRequest>& r) { return retrieveByLabel(r); },
                        [this](const std::shared_ptr<ContentRequest>& r) { return retrieveByClass(r); },
                        [this](const std::shared_ptr<ContentRequest>& r) { return retrieveByName(r); }};
}

// The active flag guards getInstanceFromLibrary alone. Requests can be queued and served while the
// manager is inactive, and deactivate() leaves queues and caches as they are.
void AssetsContentManager::activate(bool treatExportNamesAsFrameLabels) {
    treatExportNamesAsFrameLabels_ = treatExportNamesAsFrameLabels;
    active_ = true;
}

void AssetsContentManager::deactivate() {
    active_ = false;
}

bool AssetsContentManager::includes(const IAssetDescriptor& ad, const AssetAccessEnum& flag) const {
    // Every access type "includes" AUTO (no bits), so AUTO is tested by value where it matters.
    return ad.accessType().isSetFrom(flag);
}

// --- synchronous path

std::shared_ptr<ClassDomain> AssetsContentManager::getDomainForAsset(const IAssetDescriptor& ad) const {
    if (treatExportNamesAsFrameLabels_) {
        return ClassDomain::application();
    }
    auto it = appDomainsByLibrary_.find(ad.assetID());
    return it == appDomainsByLibrary_.end() ? nullptr : it->second;
}

// Asks the added methods in the order they were added; the first class wins. A descriptor covered
// here bypasses the caches and the loader, and makeRequests does not queue it.
ClassDefinitionPtr AssetsContentManager::extraInstancingClass(const AssetDescriptorPtr& ad) const {
    for (const auto& method : extraInstancingMethods_) {
        if (auto c = method(ad)) {
            return c;
        }
    }
    return nullptr;
}

ClassDefinitionPtr AssetsContentManager::getAssetClass(const std::string& name,
                                                       const std::shared_ptr<ClassDomain>& appDomain) {
    return appDomain ? appDomain->getDefinition(name) : nullptr;
}

void AssetsContentManager::addInstancingMethod(InstancingMethod method) {
    if (method) {
        extraInstancingMethods_.push_back(std::move(method));
    }
}

std::shared_ptr<platform::DisplayObject>
AssetsContentManager::getInstanceFromLibrary(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                                             bool throwError) {
    if (!active_) {
        throw platform::Error(
            "AssetsContentManager - You can only create instances while the manager is active");
    }
    if (!ad || ad->exportName().empty()) {
        throw platform::Error(
            "AssetsContentManager - AssetDescriptors must have an exportName to use this manager");
    }
    if (auto c = extraInstancingClass(ad)) {
        return c->newInstance();
    }
    // In frame-label mode the requester holds the instances, so nothing is created here. Only a
    // descriptor marked EXPORTED_CLASS goes on to the class lookup, which then searches the
    // application domain.
    if (treatExportNamesAsFrameLabels_ && !includes(*ad, AssetAccessEnum::EXPORTED_CLASS)) {
        if (requester == nullptr) {
            throw platform::Error("all assets for the frame label method require requesters");
        }
        return requester->getAssetInstance(ad);
    }
    ClassDefinitionPtr definition;
    // Classes are cached, never instances: each call ends in a fresh newInstance(). A hit also
    // spares the domain and loader lookups.
    if (auto cached = classesByUniqueID_.find(ad->uniqueID()); cached != classesByUniqueID_.end()) {
        definition = cached->second;
    } else {
        auto domain = getDomainForAsset(*ad);
        if (!treatExportNamesAsFrameLabels_ && !domain) {
            AssetContent content = alm().getContent(ad);
            if (!content) {
                if (throwError) {
                    throw platform::Error(
                        "AssetsContentManager - developer should always load descriptor before requesting an "
                        "instance");
                }
                // With throwError false, content that is not loaded gives an empty Sprite instead
                // of an error. Nothing is cached on this way out, so a later call asks the loader
                // again. The flag does not cover a class missing from a loaded library, which
                // still throws below.
                return std::make_shared<platform::Sprite>();
            }
            if (auto root = std::dynamic_pointer_cast<platform::media::ClipLibraryRoot>(content.asClip())) {
                domain = root->domain();
            }
            // Kept per asset id, not per export, so that other exports of the same library, and
            // retrieveByClass, find the domain without asking the loader.
            appDomainsByLibrary_[ad->assetID()] = domain;
        }
        definition = getAssetClass(ad->exportName(), domain);
        if (definition) {
            classesByUniqueID_[ad->uniqueID()] = definition;
        }
    }
    if (!definition) {
        throw platform::ReferenceError("Error #1065: Variable " + ad->exportName() + " is not defined.",
                                       1065);
    }
    return definition->newInstance();
}

std::shared_ptr<platform::Sprite> AssetsContentManager::getSprite(const AssetDescriptorPtr& ad,
                                                                  IAssetsContentRequester* requester,
                                                                  bool throwError) {
    return std::dynamic_pointer_cast<platform::Sprite>(getInstanceFromLibrary(ad, requester, throwError));
}

std::shared_ptr<platform::Sprite>
AssetsContentManager::getSpriteBitmapCached(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                                            bool throwError) {
    auto sprite = getSprite(ad, requester, throwError);
    if (allowAutoBitmapCaching && sprite) {
        sprite->setCacheAsBitmap(true);
    }
    return sprite;
}

std::shared_ptr<platform::Sprite>
AssetsContentManager::getAnimatedSpriteInstance(const AssetDescriptorPtr& ad,
                                                IAssetsContentRequester* requester, bool throwError) {
    return getSprite(ad, requester, throwError);
}

// Null when the instance is not a MovieClip, which includes the empty Sprite that stands in for
// unloaded content when throwError is false.
std::shared_ptr<platform::MovieClip> AssetsContentManager::getClipInstance(const AssetDescriptorPtr& ad,
                                                                           IAssetsContentRequester* requester,
                                                                           bool throwError) {
    return std::dynamic_pointer_cast<platform::MovieClip>(getInstanceFromLibrary(ad, requester, throwError));
}

std::shared_ptr<platform::Bitmap> AssetsContentManager::getBitmapInstance(const AssetDescriptorPtr& ad,
                                                                          IAssetsContentRequester* requester,
                                                                          bool throwError) {
    // Unlike the sprite and clip getters, this one throws on a wrong type instead of returning
    // null. That holds with throwError false too, since the empty Sprite is no Bitmap.
    auto instance = getInstanceFromLibrary(ad, requester, throwError);
    if (auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(instance)) {
        return bitmap;
    }
    throw platform::Error("getBitmapInstance for " + (ad ? ad->uniqueID() : std::string("null")) +
                          " returns object of incompatible type!");
}

// The data getters from here to getJSON read straight from the loader: they need neither an active
// manager nor an export name, and they use none of the class caches.
std::shared_ptr<platform::BitmapData> AssetsContentManager::getBitmapData(const AssetDescriptorPtr& ad) {
    return alm().getContentbyType(ad, AssetTypeEnum::BITMAPDATA).asBitmapData();
}

std::shared_ptr<platform::ByteArray> AssetsContentManager::getBinaryData(const AssetDescriptorPtr& ad) {
    return alm().getContentbyType(ad, AssetTypeEnum::BYTEARRAY).asBytes();
}

std::shared_ptr<platform::XmlNode> AssetsContentManager::getXML(const AssetDescriptorPtr& ad) {
    return alm().getContentbyType(ad, AssetTypeEnum::XML).asXml();
}

platform::amf::Value AssetsContentManager::getJSON(const AssetDescriptorPtr& ad) {
    auto text = alm().getContentbyType(ad, AssetTypeEnum::STRING).asText();
    // Absent text is parsed as the literal null, so the caller gets a JSON null value rather than
    // a parse error.
    return platform::Json::parse(text ? *text : std::string("null"));
}

// --- requests

std::shared_ptr<ContentRequestBatch>
AssetsContentManager::makeRequests(const std::shared_ptr<ContentRequestBatch>& batch,
                                   const std::vector<AssetDescriptorPtr>& ads) {
    bool any = false;
    for (const auto& ad : ads) {
        // Skipped descriptors leave no trace in the batch's queue. If all are skipped the result
        // is null and nothing is subscribed, which the two callers treat differently: the list
        // request calls back at once, the single request throws.
        if (!ad || ad->exportName().empty() || extraInstancingClass(ad)) {
            continue;
        }
        contentRequests_[ad->assetID()].push_back(ContentRequest::make(ad, batch));
        any = true;
    }
    if (!any) {
        return nullptr;
    }
    // Counts batches, not requests. A callback may queue a batch for an asset the current pass has
    // already left; the pass can then total 0 with work waiting, but the count has gone from 1 to
    // 2 and drops only to 1, so the subscription survives.
    ++listenerCount_;
    if (!frame_.active()) {
        // The game's stage; the platform stage stands in until the start-up provides it.
        frame_.subscribe(platform::Stage::current(), [this] { processAssetList(); });
    }
    return batch;
}

std::shared_ptr<ContentRequestBatch>
AssetsContentManager::requestInstancesByFrameLabel(BatchCallback callback,
                                                   const std::vector<AssetDescriptorPtr>& ads) {
    auto batch = std::make_shared<ContentRequestBatch>(std::move(callback));
    if (!makeRequests(batch, ads)) {
        batch->callBack();
    }
    return batch;
}

void AssetsContentManager::requestInstanceByFrameLabel(InstanceCallback callback,
                                                       const AssetDescriptorPtr& ad) {
    auto batch = std::make_shared<ContentRequestBatch>(std::move(callback));
    if (!makeRequests(batch, {ad})) {
        throw platform::Error("TODO: add some relevant parameter in place of 'batch' below");
    }
}

// A request leaves the queue before it is served, so a callback does not see its own request
// counted here.
std::size_t AssetsContentManager::pendingCount(const std::string& assetID) const {
    auto it = contentRequests_.find(assetID);
    return it == contentRequests_.end() ? 0 : it->second.size();
}

// --- the per-frame pass

void AssetsContentManager::processAssetList() {
    int total = 0;
    // Callbacks may add assets during this walk, which a std::map allows without invalidating the
    // iteration. A new asset id that sorts after the current one is still served in this pass, an
    // earlier one on the next frame.
    for (auto& [assetID, requests] : contentRequests_) {
        // Canceled requests go first, so that they do not use up the asset's single turn in this
        // frame.
        bool anyCanceled =
            std::any_of(requests.begin(), requests.end(),
                        [](const std::shared_ptr<ContentRequest>& r) { return r->batch->canceled(); });
        if (anyCanceled) {
            std::erase_if(requests,
                          [](const std::shared_ptr<ContentRequest>& r) { return r->batch->canceled(); });
        }
        total += fulfillRequestsByAssetID(assetID, requests);
    }
    if (total == 0) {
        // Each pass that ends with empty queues takes off one batch. Three one-request batches for
        // the same asset, served one per frame, empty the queue on frame 3 (count 3 to 2); frames
        // 4 and 5 bring it to 0, and the last of them unsubscribes.
        if (--listenerCount_ <= 0) {
            listenerCount_ = 0;
            frame_.unsubscribe();
        }
    }
}

int AssetsContentManager::fulfillRequestsByAssetID(const std::string& assetID,
                                                   std::vector<std::shared_ptr<ContentRequest>>& requests) {
    (void)assetID;
    while (!requests.empty()) {
        // Off the list before it is served: serving runs callbacks that may request again.
        std::shared_ptr<ContentRequest> request = requests.front();
        requests.erase(requests.begin());
        bool accepted = false;
        try {
            // A copy: a method may replace the list.
            auto methods = retrievalMethods;
            for (const auto& method : methods) {
                if (method && method(request)) {
                    accepted = true;
                    break;
                }
            }
        } catch (const std::exception& e) {
            // Dropped, not retried: the same error would come back every frame.
            failRequest(request, std::string("error while serving: ") + e.what());
            break;
        }
        // Refused by every method: the request is taken off its batch without a trace message, and
        // the batch rechecks itself in case this was the last one it waited for. Like an error, a
        // refusal ends the asset's turn even with retrieveImmediately set.
        if (!accepted) {
            request->batch->removeRequest(*request);
            request->batch->checkIfComplete();
            break;
        }
        if (!retrieveImmediately) {
            break;
        }
    }
    // Read after serving, so requests that callbacks added for this asset are included and keep
    // the frame subscription alive.
    return static_cast<int>(requests.size());
}

void AssetsContentManager::failRequest(const std::shared_ptr<ContentRequest>& request,
                                       const std::string& why) {
    Game::Trace("AssetsContentManager - no instance for " + describe(*request->ad) + ": " + why);
    request->batch->fail(*request);
}

void AssetsContentManager::fulfillAccepted(const std::shared_ptr<ContentRequest>& request,
                                           std::shared_ptr<platform::DisplayObject> instance) {
    if (instance) {
        request->batch->fulfill(*request, std::move(instance));
        return;
    }
    if (missingAssetClass) {
        if (enableErrorChecking) {
            Game::Trace("AssetsContentManager - no instance for " + describe(*request->ad) +
                        ": the placeholder stands in");
        }
        auto placeholder = missingAssetClass->newInstance();
        // The descriptor is handed over before the batch receives the placeholder, so the callback
        // already sees it set.
        if (auto* p = dynamic_cast<IAssetPlaceholder*>(placeholder.get())) {
            p->setAssetDescriptor(request->ad);
        }
        request->batch->fulfill(*request, std::move(placeholder));
        return;
    }
    failRequest(request, "the library lacks it or is not loaded");
}

bool AssetsContentManager::retrieveByLabel(const std::shared_ptr<ContentRequest>& request) {
    const auto& ad = *request->ad;
    // AUTO carries no bits and fails the flag test, hence the comparison by value: an AUTO request
    // is served by label in frame-label mode and by class otherwise. Once accepted, a label that
    // is not found counts as settled, and the class method is not tried.
    bool accepts = includes(ad, AssetAccessEnum::FRAME_LABEL) ||
                   (ad.accessType().value == AssetAccessEnum::AUTO.value && treatExportNamesAsFrameLabels_);
    if (!accepts) {
        return false;
    }
    fulfillAccepted(request, alm().getContentByLabel(request->ad));
    return true;
}

bool AssetsContentManager::retrieveByClass(const std::shared_ptr<ContentRequest>& request) {
    const auto& ad = *request->ad;
    if (!includes(ad, AssetAccessEnum::EXPORTED_CLASS) && treatExportNamesAsFrameLabels_) {
        return false;
    }
    auto definition = getAssetClass(ad.exportName(), getDomainForAsset(ad));
    classesByUniqueID_[ad.uniqueID()] = definition;
    // A null entry must not stay: getInstanceFromLibrary takes any entry as the answer and would
    // keep throwing error 1065 for this descriptor without looking again.
    if (!definition) {
        classesByUniqueID_.erase(ad.uniqueID());
    }
    fulfillAccepted(request, definition ? definition->newInstance() : nullptr);
    return true;
}

bool AssetsContentManager::retrieveByName(const std::shared_ptr<ContentRequest>& request) {
    const auto& ad = *request->ad;
    if (!includes(ad, AssetAccessEnum::INSTANCE_NAME)) {
        return false;
    }
    auto& unused = unusedClipsByAssetID_[ad.assetID()];
    auto takeUnused = [&]() -> bool {
        auto it = unused.find(ad.exportName());
        // A child that still has a parent is in use on some display list and is not handed out.
        if (it == unused.end() || !it->second || it->second->parent() != nullptr) {
            return false;
        }
        auto child = it->second;
        // Erased before the batch is told, since its callback may request the same name again and
        // must not get this child twice.
        unused.erase(it);
        child->setX(0);
        child->setY(0);
        request->batch->fulfill(*request, std::move(child));
        return true;
    };
    if (takeUnused()) {
        return true;
    }
    auto root = alm().getContentbyType(request->ad, AssetTypeEnum::CLIP).asClip();
    // Named children are harvested from frame 2, so a root with fewer frames has none to offer and
    // the request is refused.
    if (!root || root->totalFrames() < 2) {
        return false;
    }
    if (root->currentFrame() != 2) {
        root->gotoAndStop(2);
    }
    for (int i = 0; i < root->numChildren(); ++i) {
        auto child = root->getChildAt(i);
        // The first child with a given name is kept; a later namesake, or one still waiting from
        // an earlier harvest, does not replace it.
        if (unused.count(child->name()) == 0) {
            unused[child->name()] = child;
            if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child)) {
                clip->stop();
            }
        }
    }
    // The timeline takes frame 2's children off the root.
    root->gotoAndStop(1);
    // Works only after the jump to frame 1: until then the children have the root as parent and
    // takeUnused would turn them down. A name that frame 2 lacks ends in false.
    return takeUnused();
}

// --- label extraction

std::shared_ptr<platform::DisplayObject>
AssetsContentManager::extractLabeledAsset(const std::shared_ptr<platform::MovieClip>& clip,
                                          const std::string& labelName, bool doRemove,
                                          bool returnToFirstFrame) {
    if (!clip || labelName.empty()) {
        return nullptr;
    }
    if (clip->currentFrameLabel() != labelName) {
        // The label is looked up before moving, so an unknown one returns null with the clip still
        // on its frame.
        bool found = false;
        for (const auto& l : clip->currentLabels()) {
            found = found || l.name == labelName;
        }
        if (!found) {
            return nullptr;
        }
        clip->gotoAndStop(labelName);
    }
    if (clip->numChildren() == 0) {
        // Answered as a missing label is, rather than thrown through the per-frame pass.
        Game::Trace("No children found on frame label " + labelName + " (frame " +
                    std::to_string(clip->currentFrame()) + ")");
        return nullptr;
    }
    // Only the child at index 0 is taken, whatever else the frame holds. The shared pointer keeps
    // it alive once it is removed from the clip.
    auto child = clip->getChildAt(0);
    if (doRemove) {
        clip->removeChild(child.get());
    }
    if (returnToFirstFrame) {
        clip->gotoAndStop(1);
    }
    return child;
}

} // namespace r51core::assets
