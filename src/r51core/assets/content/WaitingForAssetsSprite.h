#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/korvex/interfaces/IAssetsContentRequester.h"

namespace r51core::assets {

// A display container that declares its assets, waits for its waiter, and then builds itself
// (onAssetsArrived) and runs its completion callbacks.
//
// Made only through create<T>(...): the readiness steps call hooks that a subclass overrides
// (addAssetsRequired, then the start of the download, which may complete at once and call
// onAssetsArrived), and a base constructor would reach only the base's versions of them. The
// factory runs them once the most-derived constructor has returned, so a subclass's fields are
// set when its hooks read them, and a sprite with nothing to wait for is ready when create
// returns. A subclass takes the key as its first constructor argument and passes it on:
//
//     class HintButton : public WaitingForAssetsSprite {
//     public:
//         HintButton(ConstructionKey key, AssetDescriptorPtr ad) : WaitingForAssetsSprite(key), ad_(ad) {}
//     protected:
//         void addAssetsRequired() override { addAssetToDownload(ad_); }
//         ...
//     };
//     auto button = WaitingForAssetsSprite::create<HintButton>(descriptor);
class WaitingForAssetsSprite : public platform::Sprite, public IAssetsContentRequester {
protected:
    // Only create() can make one, so no sprite skips its readiness steps.
    class ConstructionKey {
        friend class WaitingForAssetsSprite;
        explicit ConstructionKey() = default;
    };

public:
    static constexpr int LISTENER_PRIORITY = 999;

    template <class T = WaitingForAssetsSprite, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<WaitingForAssetsSprite, T>, "create makes waiting sprites");
        auto sprite = std::make_shared<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<WaitingForAssetsSprite&>(*sprite).runConstructorSteps();
        static_cast<WaitingForAssetsSprite&>(*sprite).constructed();
        return sprite;
    }

    // Makes the waiter; the readiness steps run later, from create().
    explicit WaitingForAssetsSprite(ConstructionKey);
    ~WaitingForAssetsSprite() override;

    // Other objects (the alignment boxes) listen to its events directly. Null once cleared.
    std::shared_ptr<AssetWaiter> waiter;

    void addAssetToDownload(const AssetDescriptorPtr& ad);
    [[nodiscard]] virtual bool isAllReady() const { return isAllReady_; }
    [[nodiscard]] bool isDisposed() const { return isDisposed_; }
    // Disposes at once when ready, otherwise right after the completion callbacks.
    void setAutoDispose();
    // At once when ready; otherwise queued, and the queue runs newest first.
    void addCompletionCallback(std::function<void()> callback);
    // The waiter's next instance for this descriptor object; null without a waiter.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject>
    getAssetInstance(const AssetDescriptorPtr& ad) override;
    void clearWaiter();
    // Drops the callbacks and the waiter. The sprite stays where it is in the display list.
    virtual void dispose();

protected:
    // Declares the descriptors with addAssetToDownload.
    virtual void addAssetsRequired() {}
    // Runs once the readiness steps have started (and maybe completed), with the sprite owned by its
    // shared pointer: the place for what a subclass does after its base is set up.
    virtual void constructed() {}
    virtual void startDownloadingAssets();
    // The sprite stops waiting; a subclass adds its reaction and calls this.
    virtual void assetDownloadingFailed(platform::Event& evt);
    virtual void onAssetsAndInstancesComplete(platform::Event& e);
    // Builds the display, taking the instances through the content manager with this as requester.
    virtual void onAssetsArrived() {}
    void triggerCompletionCallbacks();

private:
    void runConstructorSteps();
    void unsubscribe();

    bool isAllReady_ = false;
    bool isDisposed_ = false;
    bool autoDispose_ = false;
    std::optional<std::vector<std::function<void()>>> onCompleteCallbacks_;
};

} // namespace r51core::assets
