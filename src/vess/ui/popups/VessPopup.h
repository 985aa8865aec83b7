#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "r51core/popups/Popup.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/ui/popups/PopupCallback.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui::popups {

// The base of every game popup: its categories (normal unless told otherwise), the game's dim
// overlay with a small spinner while the view loads (which holds back the network-status popups),
// the world map paused while it is on its layer, a guarded close, and the owner's three callbacks,
// which a closing popup calls in the order dispose, close, clean-up, each at most once.
//
// Made through `UIComponent::create<T>`, so a subclass's fields are set before any hook runs. It
// gets its display in one of three ways: as `displaySprite` (applied when it renders), assigned in
// the subclass's constructor, or assigned in its `render` override before the base `render`.
class VessPopup : public r51core::popups::Popup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::VessPopup";
    using CategoryList = datatypes::VessPopupCategoryEnum::CategoryList;

    // No list: the default categories; an empty list: none at all.
    explicit VessPopup(ConstructionKey key,
                       const std::optional<CategoryList>& popupCategoryList = std::nullopt,
                       std::shared_ptr<platform::Sprite> displaySprite = nullptr);
    ~VessPopup() override;

    // The public close, for views and buttons; ignored when the popup is disposed, already being
    // killed, or neither queued nor staged in the queue's own layer.
    void closePopup(platform::Event* event = nullptr) { closeThisPopup(event); }
    void closeThisPopup(platform::Event* event = nullptr) override;

    using Popup::display;
    // Makes a popup view know this popup as its host, and takes the spinner down once the display is
    // ready.
    void display(std::shared_ptr<platform::Sprite> value);

    [[nodiscard]] bool isFullScreen() const { return isFullScreen_; }
    [[nodiscard]] bool pausesGpu() const { return pausesGpu_; }
    [[nodiscard]] bool closeButtonAndr() const { return closeButtonAndr_; }

    // Set by the owner any time before the event. A callback that throws is logged, never retried,
    // and never unwinds into the queue.
    PopupCallback onCloseCallback;   // after the popup has left its layer
    PopupCallback onCleanupCallback; // when the closing starts, or the queue drops it unstaged
    std::function<void()> onDisposeCB;

    void cleanupPreTransition() override;
    void dispose() override;

    // Its art arrived without a part it cannot do without: the asset-failure path, as for a failed
    // download (the blocking refresh popup, unless this popup is that popup).
    void onArtIncomplete() { assetDownloadFailed(nullptr); }

protected:
    void runConstructorSteps() override;
    void render() override;
    void onAddedToLayer() override;
    void onRemovedFromLayer() override;
    // The game's blocking refresh popup (code 1), unless this popup's class is that popup.
    void assetDownloadFailed(platform::Event* event) override;
    // Lays out only once the popup is all ready: a subclass that needs a first layout asks for it.
    virtual void onAssetsArrived();
    virtual void updateLayout() {}

    // The display is set and is not a waiting widget, or one that is all ready.
    [[nodiscard]] bool displayIsReady() const;
    // Black at 0.7 over the game area, with the spinner while the display is not ready.
    void renderOverlay(platform::Sprite& overlay);

    // Runs an owner's callback; what it throws is logged under the slot's name and goes no further.
    void runGuarded(const char* slot, const std::function<void()>& call) const;

    double scaleFactor;
    bool isFullScreen_ = false;
    bool pausesGpu_ = true;
    bool closeButtonAndr_ = false;

private:
    void removeLoader();
    void linkHostedView(const std::shared_ptr<platform::Sprite>& view);
    void setWorldScreensPaused(bool paused) const;

    std::shared_ptr<platform::Sprite> displaySpriteQueued_;
    std::shared_ptr<platform::MovieClip> loaderMc_;
    platform::ScopedListener displayReady_;
};

} // namespace vess::ui::popups
