#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"

namespace platform {
class MovieClip;
class Event;
} // namespace platform

namespace r51core::assets {
class AssetsContentManager;
}

namespace vess::ui {

// The game's waiting sprite: it is ready only when its own batch is in, every child widget it
// waits for has announced "Vess_assets_ready", and no pause holds it back. Then it builds itself
// once (onAssetsArrived), runs its completion callbacks and announces "Vess_assets_ready" again at
// every later readiness pass. A failed batch opens the blocking refresh popup (code 1).
//
// Made through WaitingForAssetsSprite::create<T>(...), so a subclass's fields are set before its
// hooks run. A widget that declares nothing is ready when create returns: test isAllReady before
// listening for the event.
class VessWaitingForAssetsSprite : public r51core::assets::WaitingForAssetsSprite {
public:
    static constexpr const char* ASSETS_READY_EVENT = "Vess_assets_ready";
    static constexpr int CHILD_READY_PRIORITY = 10;
    static constexpr const char* FAILURE_POPUP_HEADER_KEY = "REFRESH";
    static constexpr const char* FAILURE_POPUP_BODY_KEY = "ASSETS_LOAD_FAIL";
    static constexpr int FAILURE_POPUP_CODE = 1;

    explicit VessWaitingForAssetsSprite(ConstructionKey key);
    ~VessWaitingForAssetsSprite() override;

    [[nodiscard]] bool isAllReady() const override;
    [[nodiscard]] bool assetsAlreadyLoaded() const { return assetsAlreadyLoaded_; }

    // True when the child is now waited for.
    bool waitForChild(const std::shared_ptr<r51core::assets::WaitingForAssetsSprite>& child);

    [[nodiscard]] bool assetArrivalPaused() const { return assetArrivalPaused_; }
    void setAssetArrivalPaused(bool value);
    [[nodiscard]] bool pauseAssetsUntilStage() const { return pauseAssetsUntilStage_; }
    void setPauseAssetsUntilStage(bool value);

    // The container's operations, each preceded by doActionAddChild.
    // Virtual within the widgets, so that a container reached as a widget still sees its children.
    virtual std::shared_ptr<platform::DisplayObject> addChild(std::shared_ptr<platform::DisplayObject> child);
    virtual std::shared_ptr<platform::DisplayObject>
    addChildAt(std::shared_ptr<platform::DisplayObject> child, int index);

    void dispose() override;

    bool waitForChildren = false;
    bool hideUntilAssetsLoad = false;

protected:
    virtual void afterAssetsArrived();
    virtual void childIsReady(r51core::assets::WaitingForAssetsSprite* child);
    virtual void doActionAddChild(const std::shared_ptr<platform::DisplayObject>& child);
    virtual void checkIfAllReady();
    void assetDownloadingFailed(platform::Event& evt) override;
    void onAssetsAndInstancesComplete(platform::Event& e) override;

    // A missing descriptor is logged with its position and skipped.
    void addAssetToDownloadBatch(const std::vector<r51core::assets::AssetDescriptorPtr>& descriptors);

    // Asset getters: the requester's prepared batch serves the instance (this widget's by default).
    std::shared_ptr<platform::Sprite>
    getSpriteBitmapCached(const r51core::assets::AssetDescriptorPtr& ad,
                          r51core::assets::IAssetsContentRequester* requester = nullptr,
                          bool throwError = true);
    // Virtual so that a widget can be given its art without the pipeline.
    virtual std::shared_ptr<platform::Sprite>
    getSpriteAsset(const r51core::assets::AssetDescriptorPtr& ad,
                   r51core::assets::IAssetsContentRequester* requester = nullptr, bool throwError = true);
    std::shared_ptr<platform::MovieClip>
    getClipAsset(const r51core::assets::AssetDescriptorPtr& ad,
                 r51core::assets::IAssetsContentRequester* requester = nullptr, bool throwError = true);
    static void releaseAsset(const std::shared_ptr<platform::DisplayObject>& asset);
    // The sprite made a button (the toolkit's default effects and sound unless told otherwise), its
    // parts taking no pointer input.
    std::shared_ptr<platform::Sprite>
    getButtonAsset(const r51core::assets::AssetDescriptorPtr& ad, const std::string& childLabelName = "",
                   const std::optional<std::string>& labelText = std::nullopt,
                   bool addDefaultClickHandler = true,
                   std::function<void(platform::Event&)> onClickCB = nullptr,
                   r51core::assets::IAssetsContentRequester* requester = nullptr, bool throwError = true);
    // The sprite when it already is a T, else a new T made from it.
    template <class T>
    std::shared_ptr<T> getSpriteAssetClass(const r51core::assets::AssetDescriptorPtr& ad,
                                           r51core::assets::IAssetsContentRequester* requester = nullptr,
                                           bool throwError = true) {
        auto sprite = getSpriteAsset(ad, requester, throwError);
        if (auto typed = std::dynamic_pointer_cast<T>(sprite)) {
            return typed;
        }
        return std::make_shared<T>(sprite);
    }
    // The loader manager's single-asset load.
    static void getSingleAsset(const r51core::assets::AssetDescriptorPtr& ad,
                               std::function<void(platform::Event*)> onLoadCallback,
                               std::function<void(platform::Event*)> onErrorCallback = nullptr);

    void setToolTip(const std::shared_ptr<platform::DisplayObject>& asset, const std::string& tooltipParams);
    // The blocking refresh popup of a failed batch; also for art that lacks a required part.
    static void showAssetFailurePopup();

    // Held between the subclass's own steps so a subclass reads the field it set before the base ran.
    bool assetArrivalPaused_ = false;

private:
    void onAddedToStage(platform::Event&);
    void onChildReady(r51core::assets::WaitingForAssetsSprite* child);

    bool assetsAlreadyLoaded_ = false;
    bool waiterReady_ = false;
    bool pauseAssetsUntilStage_ = false;
    // Held strongly: a waited-for child is disposed with this widget when it never arrived. The
    // handle ends the registration when this widget goes, so the child cannot call into it.
    struct LoadingChild {
        std::shared_ptr<r51core::assets::WaitingForAssetsSprite> child;
        platform::ScopedListener ready;
    };
    std::vector<LoadingChild> childrenLoading_;
    std::vector<std::weak_ptr<platform::DisplayObject>> registeredTips_;
};

} // namespace vess::ui
