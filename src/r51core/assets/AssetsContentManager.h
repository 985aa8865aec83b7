#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "r51core/assets/ContentRequest.h"
#include "r51core/gameloop/FrameSubscription.h"
#include "r51core/korvex/interfaces/IAssetsContentManager.h"

namespace r51core::assets {

// Turns loaded clip libraries into display objects. Batched requests are served on later frames,
// one request per asset per frame unless `retrieveImmediately`, through the retrieval methods by
// frame label, by exported class and by instance name; the synchronous calls instantiate at once
// in class mode and, in frame-label mode (the game's), answer from the requester's prepared
// instances. It never loads anything: it reads what the assets loader manager holds.
//
// A label or class request that finds nothing, and a request whose serving throws, fail in their
// batch (logged) instead of leaving it waiting forever; a placeholder class, when set, stands in
// for what was not found.
class AssetsContentManager
    : public platform::Singleton<AssetsContentManager, platform::ProcessReset::Scope::Process>,
      public IAssetsContentManager {
    friend Singleton;

public:
    using RetrievalMethod = std::function<bool(const std::shared_ptr<ContentRequest>&)>;

    // Back to the just-created state. The manager lives for the process: only the process reset
    // runs this, never the soft restart.
    void reset();

    void activate(bool treatExportNamesAsFrameLabels = false) override;
    void deactivate() override;
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] bool treatExportNamesAsFrameLabels() const override {
        return treatExportNamesAsFrameLabels_;
    }

    [[nodiscard]] std::shared_ptr<platform::Sprite> getSpriteBitmapCached(const AssetDescriptorPtr& ad,
                                                                          IAssetsContentRequester* requester,
                                                                          bool throwError = true) override;
    [[nodiscard]] std::shared_ptr<platform::Sprite>
    getAnimatedSpriteInstance(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                              bool throwError = true) override;
    [[nodiscard]] std::shared_ptr<platform::BitmapData> getBitmapData(const AssetDescriptorPtr& ad) override;
    [[nodiscard]] std::shared_ptr<platform::ByteArray> getBinaryData(const AssetDescriptorPtr& ad) override;
    [[nodiscard]] std::shared_ptr<platform::XmlNode> getXML(const AssetDescriptorPtr& ad) override;
    [[nodiscard]] std::shared_ptr<platform::DisplayObject>
    getInstanceFromLibrary(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                           bool throwError = true) override;
    [[nodiscard]] std::shared_ptr<platform::Sprite> getSprite(const AssetDescriptorPtr& ad,
                                                              IAssetsContentRequester* requester,
                                                              bool throwError = true) override;
    [[nodiscard]] std::shared_ptr<platform::MovieClip> getClipInstance(const AssetDescriptorPtr& ad,
                                                                       IAssetsContentRequester* requester,
                                                                       bool throwError = true) override;
    [[nodiscard]] std::shared_ptr<platform::Bitmap> getBitmapInstance(const AssetDescriptorPtr& ad,
                                                                      IAssetsContentRequester* requester,
                                                                      bool throwError = true) override;
    [[nodiscard]] platform::amf::Value getJSON(const AssetDescriptorPtr& ad) override;
    void addInstancingMethod(InstancingMethod method) override;
    [[nodiscard]] platform::media::ClassDefinitionPtr
    getAssetClass(const std::string& name,
                  const std::shared_ptr<platform::media::ClassDomain>& appDomain) override;
    void requestInstanceByFrameLabel(InstanceCallback callback, const AssetDescriptorPtr& ad) override;
    std::shared_ptr<ContentRequestBatch>
    requestInstancesByFrameLabel(BatchCallback callback, const std::vector<AssetDescriptorPtr>& ads) override;
    std::shared_ptr<ContentRequestBatch> requestInstances(BatchCallback callback,
                                                          const std::vector<AssetDescriptorPtr>& ads) {
        return requestInstancesByFrameLabel(std::move(callback), ads);
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject>
    extractLabeledAsset(const std::shared_ptr<platform::MovieClip>& clip, const std::string& labelName,
                        bool doRemove = true, bool returnToFirstFrame = true) override;

    // The retrieval methods of the default list, in its order.
    bool retrieveByLabel(const std::shared_ptr<ContentRequest>& request);
    bool retrieveByClass(const std::shared_ptr<ContentRequest>& request);
    bool retrieveByName(const std::shared_ptr<ContentRequest>& request);

    // --- settings (the game sets them at start-up and when its asset table is initialised)
    bool retrieveImmediately = false;
    bool allowAutoBitmapCaching = true;
    platform::media::ClassDefinitionPtr missingAssetClass;
    bool enableErrorChecking = false;
    std::vector<RetrievalMethod> retrievalMethods;

    [[nodiscard]] int listenerCount() const { return listenerCount_; }
    [[nodiscard]] bool isSubscribed() const { return frame_.active(); }
    // Requests of that asset not yet served.
    [[nodiscard]] std::size_t pendingCount(const std::string& assetID) const;

protected:
    AssetsContentManager();
    virtual ~AssetsContentManager() = default;

    // Serves the pending requests of one asset; answers how many are left.
    virtual int fulfillRequestsByAssetID(const std::string& assetID,
                                         std::vector<std::shared_ptr<ContentRequest>>& requests);
    // One per-frame pass over all assets.
    virtual void processAssetList();

private:
    [[nodiscard]] std::shared_ptr<platform::media::ClassDomain>
    getDomainForAsset(const IAssetDescriptor& ad) const;
    [[nodiscard]] platform::media::ClassDefinitionPtr
    extraInstancingClass(const AssetDescriptorPtr& ad) const;
    std::shared_ptr<ContentRequestBatch> makeRequests(const std::shared_ptr<ContentRequestBatch>& batch,
                                                      const std::vector<AssetDescriptorPtr>& ads);
    // A method accepted the request: hand its instance to the batch, or stand in for what was not
    // found.
    void fulfillAccepted(const std::shared_ptr<ContentRequest>& request,
                         std::shared_ptr<platform::DisplayObject> instance);
    void failRequest(const std::shared_ptr<ContentRequest>& request, const std::string& why);
    [[nodiscard]] bool includes(const IAssetDescriptor& ad, const AssetAccessEnum& flag) const;

    bool active_ = false;
    bool treatExportNamesAsFrameLabels_ = false;
    int listenerCount_ = 0;
    std::map<std::string, platform::media::ClassDefinitionPtr> classesByUniqueID_;
    std::map<std::string, std::shared_ptr<platform::media::ClassDomain>> appDomainsByLibrary_;
    std::map<std::string, std::vector<std::shared_ptr<ContentRequest>>> contentRequests_;
    // Children taken from frame 2 of a library's root and not yet handed out; owned here, since
    // the timeline took them off the root.
    std::map<std::string, std::map<std::string, std::shared_ptr<platform::DisplayObject>>>
        unusedClipsByAssetID_;
    std::vector<InstancingMethod> extraInstancingMethods_;
    gameloop::FrameSubscription frame_;
};

} // namespace r51core::assets
