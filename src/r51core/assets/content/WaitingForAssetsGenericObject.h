#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Trackable.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/korvex/interfaces/IAssetsContentRequester.h"

namespace r51core::assets {

// The waiting of WaitingForAssetsSprite for an object that is not displayed: it declares its
// assets and is ready once its waiter's instances are made. It does not listen to failures, runs
// no completion callbacks and never disposes itself. Made only through create<T>(...), for the
// reason WaitingForAssetsSprite gives.
class WaitingForAssetsGenericObject : public platform::Trackable, public IAssetsContentRequester {
protected:
    class ConstructionKey {
        friend class WaitingForAssetsGenericObject;
        explicit ConstructionKey() = default;
    };

public:
    static constexpr int LISTENER_PRIORITY = 999;

    template <class T = WaitingForAssetsGenericObject, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<WaitingForAssetsGenericObject, T>, "create makes waiting objects");
        auto object = std::make_shared<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<WaitingForAssetsGenericObject&>(*object).runConstructorSteps();
        return object;
    }

    explicit WaitingForAssetsGenericObject(ConstructionKey);
    ~WaitingForAssetsGenericObject() override;

    std::shared_ptr<AssetWaiter> waiter;
    bool isDisposed = false;

    void addAssetToDownload(const AssetDescriptorPtr& ad);
    [[nodiscard]] virtual bool isAllReady() const { return isAllReady_; }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject>
    getAssetInstance(const AssetDescriptorPtr& ad) override;
    // Stops listening and cancels the waiter's instantiation, without disposing the waiter.
    void clearWaiter();
    virtual void dispose();

protected:
    virtual void addAssetsRequired() {}
    virtual void onAssetsArrived() {}

private:
    void runConstructorSteps();
    void onInstancesComplete(platform::Event& e);

    bool isAllReady_ = false;
};

} // namespace r51core::assets
