#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "r51core/popups/PopupCategory.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"

namespace r51core::popups {

// The framework's popup: a component that the popup queue stages, shows, queues or parks, with an
// optional dim overlay behind it, a priority, categories the queue can suppress, and lifecycle
// events on the global bus. It loads nothing when made: the queue requests its load on staging.
class Popup : public ui::UIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "r51core.popups::Popup";

    explicit Popup(ConstructionKey key,
                   const std::shared_ptr<platform::DisplayObject>& primaryDisplay = nullptr);
    Popup(ConstructionKey key, const assets::AssetDescriptorPtr& primaryDescriptor);

    [[nodiscard]] bool downloadAndRenderImmediately() const override { return false; }

    [[nodiscard]] int priority() const { return priority_; }
    [[nodiscard]] bool useTransition() const { return useTransition_; }
    [[nodiscard]] bool usesOverlay() const { return usesOverlay_; }
    void setUsesOverlay(bool v) { usesOverlay_ = v; }
    [[nodiscard]] bool bypassRequested() const { return bypassRequested_; }
    void setBypassRequested(bool v) { bypassRequested_ = v; }
    [[nodiscard]] bool markedForKill() const { return markedForKill_; }
    void setMarkedForKill(bool v) { markedForKill_ = v; }
    // A layer of the popup's own; null stages it in the queue's popup layer.
    [[nodiscard]] const std::shared_ptr<ui::Layer>& layer() const { return layer_; }
    void setLayer(std::shared_ptr<ui::Layer> layer) { layer_ = std::move(layer); }
    bool autoDisposeOnLayerChange = true;

    // Made by the queue on first staging and reused later.
    std::shared_ptr<ui::UIComponent> overlayReference;
    // Draws the overlay instead of the queue's renderer.
    std::function<void(platform::Sprite&)> customOverlayRenderer;

    // The same category may be flagged twice.
    void flagAsCategory(const PopupCategory& category);
    [[nodiscard]] bool isInCategory(const PopupCategory& category) const;
    [[nodiscard]] bool isIdle() const;
    [[nodiscard]] const std::optional<std::vector<const PopupCategory*>>& categories() const {
        return categories_;
    }

    virtual void alignX();
    virtual void alignY();
    // Sends "on_show_popup".
    virtual void onShow();
    virtual void onTransitionInComplete() {}
    // Drops the waiter, then sends "popupEvent_remove".
    virtual void cleanupPreTransition();

    // The queue's arrival stamp: every entry into its queue takes a new one.
    [[nodiscard]] std::uint64_t arrival() const { return arrival_; }
    void setArrival(std::uint64_t a) { arrival_ = a; }

    // The popup's own way to close: a click on a sprite that is not in button mode does nothing.
    virtual void closeThisPopup(platform::Event* event = nullptr);

protected:
    void runConstructorSteps() override;
    void postRender() override;
    void onAddedToLayer() override;
    void onRemovedFromLayer() override;
    void onAssetsAndInstancesComplete(platform::Event* event) override;
    // A popup whose assets fail would stay staged and invisible while its overlay blocks all input:
    // it ends in the blocking refresh popup instead, unless its class is that popup (then it would
    // only ask for itself again).
    void assetDownloadFailed(platform::Event* event) override;

    int priority_ = INT_MAX;
    // Cleared by the refresh popup's own class.
    bool refreshOnAssetFailure_ = true;
    bool useTransition_ = true;

private:
    void send(const char* type);

    bool usesOverlay_ = false;
    bool bypassRequested_ = false;
    bool markedForKill_ = false;
    std::shared_ptr<ui::Layer> layer_;
    std::optional<std::vector<const PopupCategory*>> categories_;
    std::uint64_t arrival_ = 0;
};

} // namespace r51core::popups
