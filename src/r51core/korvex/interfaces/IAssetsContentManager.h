/*
 * Declares how prepared library content is asked for. Calls that return an instance answer at once
 * and take the requester, which in frame-label mode supplies the instance itself; the two
 * `request...` calls deliver through a callback instead. Plain data such as bytes, XML or JSON is
 * fetched by descriptor alone.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/media/ClassDomain.h"
#include "r51core/assets/ContentRequestBatch.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "r51core/korvex/interfaces/IAssetsContentRequester.h"

namespace platform {
// Forward declarations are enough for the `shared_ptr` results here; code that uses the returned
// objects has to include the full types.
class Bitmap;
class BitmapData;
class ByteArray;
class DisplayObject;
class MovieClip;
class Sprite;
class XmlNode;
} // namespace platform

namespace r51core::assets {

// What widgets and waiters use of the content manager: instances of library symbols by exported
// class, frame label or instance name, made on later frames for batches or handed out at once.
class IAssetsContentManager {
public:
    using InstancingMethod = std::function<platform::media::ClassDefinitionPtr(const AssetDescriptorPtr&)>;
    using BatchCallback = ContentRequestBatch::BatchCallback;
    using InstanceCallback = ContentRequestBatch::InstanceCallback;

    virtual ~IAssetsContentManager() = default;

    // The flag chooses the frame-label mode, which decides where later instance requests are
    // answered from, so activate with the right value before widgets ask for instances.
    virtual void activate(bool treatExportNamesAsFrameLabels = false) = 0;
    virtual void deactivate() = 0;
    [[nodiscard]] virtual bool treatExportNamesAsFrameLabels() const = 0;
    // Default arguments of virtual methods follow the static type of the call, so an override
    // should repeat the same defaults or calls through the class and the interface will differ.
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite>
    getSpriteBitmapCached(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                          bool throwError = true) = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite>
    getAnimatedSpriteInstance(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                              bool throwError = true) = 0;
    // This getter takes no requester, so it has no widget to turn to in frame-label mode.
    [[nodiscard]] virtual std::shared_ptr<platform::BitmapData>
    getBitmapData(const AssetDescriptorPtr& ad) = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::ByteArray>
    getBinaryData(const AssetDescriptorPtr& ad) = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::XmlNode> getXML(const AssetDescriptorPtr& ad) = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    getInstanceFromLibrary(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                           bool throwError = true) = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite>
    getSprite(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester, bool throwError = true) = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::MovieClip>
    getClipInstance(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                    bool throwError = true) = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::Bitmap>
    getBitmapInstance(const AssetDescriptorPtr& ad, IAssetsContentRequester* requester,
                      bool throwError = true) = 0;
    [[nodiscard]] virtual platform::amf::Value getJSON(const AssetDescriptorPtr& ad) = 0;
    // The method maps a descriptor to a class definition, not to a finished instance.
    virtual void addInstancingMethod(InstancingMethod method) = 0;
    [[nodiscard]] virtual platform::media::ClassDefinitionPtr
    getAssetClass(const std::string& name,
                  const std::shared_ptr<platform::media::ClassDomain>& appDomain) = 0;
    // Returns no handle, unlike the batch form below, whose result lets the caller keep hold of
    // the request.
    virtual void requestInstanceByFrameLabel(InstanceCallback callback, const AssetDescriptorPtr& ad) = 0;
    virtual std::shared_ptr<ContentRequestBatch>
    requestInstancesByFrameLabel(BatchCallback callback, const std::vector<AssetDescriptorPtr>& ads) = 0;
    // Works on a clip the caller already holds. Both flags are on by default, so pass false to opt
    // out of either.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    extractLabeledAsset(const std::shared_ptr<platform::MovieClip>& clip, const std::string& labelName,
                        bool doRemove = true, bool returnToFirstFrame = true) = 0;
};

} // namespace r51core::assets
