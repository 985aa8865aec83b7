#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/korvex/interfaces/IAssetsContentRequester.h"
#include "r51core/ui/core/IDisposable.h"
#include "r51core/ui/core/constraints/BaseConstraint.h"

namespace platform {
class Event;
class Graphics;
} // namespace platform

namespace r51core::ui {

class Layer;

// The framework's component over one display sprite: it waits for its assets through its waiter,
// renders once they are there, and joins a Layer.
//
// Made only through create<T>(...): the load-and-render request runs hooks a subclass overrides
// (addAssetsRequired, render, postRender), and a base constructor would reach only the base's
// versions. The factory runs the request once the most-derived constructor has returned, so a
// component with nothing to load is ready when create returns. The class must be registered in
// ClassRegistry (the class sort and the dumps read its own name there): create throws otherwise,
// so a subclass never passes for a class it derives from. A subclass takes the key first:
//
//     class Panel : public UIComponent {
//     public:
//         explicit Panel(ConstructionKey key) : UIComponent(key, std::make_shared<platform::Sprite>()) {}
//     };
//     auto panel = UIComponent::create<Panel>();
class UIComponent : public platform::EventDispatcher,
                    public assets::IAssetsContentRequester,
                    public IDisposable,
                    public std::enable_shared_from_this<UIComponent> {
protected:
    class ConstructionKey {
        friend class UIComponent;
        explicit ConstructionKey() = default;
    };

public:
    static constexpr const char* ALL_IS_READY_EVENT = "uicomponent_all_is_ready_event";
    static constexpr const char* QUALIFIED_NAME = "r51core.ui.core::UIComponent";

    template <class T = UIComponent, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<UIComponent, T>, "create makes UI components");
        requireRegistered(std::type_index(typeid(T)));
        auto comp = std::make_shared<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<UIComponent&>(*comp).runConstructorSteps();
        return comp;
    }

    // No display yet.
    explicit UIComponent(ConstructionKey, int zindex = 0);
    // A sprite becomes the display; a bitmap is wrapped into a new sprite; anything else (or null)
    // leaves the component without display.
    UIComponent(ConstructionKey, const std::shared_ptr<platform::DisplayObject>& primaryDisplay,
                int zindex = 0);
    // The asset is queued on the waiter and becomes the display once loaded.
    UIComponent(ConstructionKey, const assets::AssetDescriptorPtr& primaryDescriptor, int zindex = 0);
    ~UIComponent() override;

    [[nodiscard]] int zindex() const { return zindex_; }
    // Takes effect in a layer on its next insertion or sortComponents.
    void setZindex(int z) { zindex_ = z; }
    [[nodiscard]] Layer* parent() const { return parent_; }

    [[nodiscard]] virtual bool downloadAndRenderImmediately() const { return true; }
    void addAssetToDownload(const assets::AssetDescriptorPtr& descriptor);
    // Queues the required assets again and starts a new load; render runs once in the component's
    // life, postRender after every completed request.
    void requestDownloadAndRender();

    [[nodiscard]] bool rendered() const { return rendered_; }
    [[nodiscard]] bool isAllReady() const { return isAllReady_; }
    [[nodiscard]] bool isDisposed() const override { return disposed_; }

    [[nodiscard]] std::shared_ptr<platform::DisplayObject>
    getAssetInstance(const assets::AssetDescriptorPtr& ad) override;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& display() const { return display_; }
    // The display property: replaces the display, joins a scheduled layer, then activates the
    // inactive constraints (last to first).
    void display(std::shared_ptr<platform::Sprite> value);
    // Replaces the display only: a sprite becomes it; anything else leaves none.
    void setDisplay(const std::shared_ptr<platform::DisplayObject>& sprite);
    // Replaces the display only, with the already loaded content of that asset (none when the
    // content manager has none).
    void setDisplay(const assets::AssetDescriptorPtr& descriptor);

    // Forwarded to the display, which must be set.
    std::shared_ptr<platform::DisplayObject> addChild(std::shared_ptr<platform::DisplayObject> child);
    std::shared_ptr<platform::DisplayObject> addChildAt(std::shared_ptr<platform::DisplayObject> child,
                                                        int index);
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> getChildByName(const std::string& name) const;
    // The named child if it is a sprite, else null.
    [[nodiscard]] std::shared_ptr<platform::Sprite> getSpriteByName(const std::string& name) const;

    // Centres the display in the application's design-space size.
    void centerDisplayOnStage(bool affectX = true, bool affectY = true);

    void addConstraint(const std::shared_ptr<BaseConstraint>& constraint);
    void removeConstraint(const std::shared_ptr<BaseConstraint>& constraint, bool dispose = false);
    void forceConstraintUpdates();
    [[nodiscard]] const std::vector<std::shared_ptr<BaseConstraint>>* constraints() const {
        return constraints_ ? &*constraints_ : nullptr;
    }

    // Button mode, hand cursor and mouse input on every sprite among the arguments; false when any
    // argument is not a sprite.
    static bool buttonize(const std::vector<std::shared_ptr<platform::DisplayObject>>& sprites);

    void dispose() override;
    // Stops listening to the waiter, cancels its pending instantiation and drops it.
    void clearWaiter();

    // Display properties, forwarded to the display (which the getters require).
    [[nodiscard]] bool mouseEnabled() const;
    void setMouseEnabled(bool v);
    [[nodiscard]] bool mouseChildren() const;
    void setMouseChildren(bool v);
    [[nodiscard]] bool buttonMode() const;
    void setButtonMode(bool v);
    [[nodiscard]] bool useHandCursor() const;
    void setUseHandCursor(bool v);
    [[nodiscard]] double width() const;
    void setWidth(double v);
    [[nodiscard]] double height() const;
    void setHeight(double v);
    [[nodiscard]] platform::Graphics* graphics() const;
    // These do nothing without a display; the getters give 0 (1 for the scales) then.
    [[nodiscard]] double x() const;
    void setX(double v);
    [[nodiscard]] double y() const;
    void setY(double v);
    [[nodiscard]] double scaleX() const;
    void setScaleX(double v);
    [[nodiscard]] double scaleY() const;
    void setScaleY(double v);
    void setVisible(bool v);
    // Both mouseEnabled and mouseChildren of the display.
    void setTouchable(bool v);

    // Called by Layer only.
    void informAddedToLayer(Layer* layer);
    void informRemovedFromLayer(Layer* layer);
    void scheduleAddComponent(Layer* layer);
    [[nodiscard]] Layer* scheduledLayer() const { return scheduledLayer_; }
    // A layer that is destroyed while it still lists the component.
    void forgetLayer(Layer* layer);

protected:
    virtual void addAssetsRequired() {}
    virtual void startDownloadingAssets();
    virtual void assetDownloadFailed(platform::Event* event);
    virtual void onAssetsAndInstancesComplete(platform::Event* event);
    virtual void render() {}
    virtual void postRender() {}
    virtual void onAddedToLayer() {}
    virtual void onRemovedFromLayer() {}

    // The steps the factory runs once the most-derived constructor has returned; an override adds
    // its own and calls the base.
    virtual void runConstructorSteps();

    [[nodiscard]] const assets::AssetDescriptorPtr& primaryDescriptor() const { return primaryDescriptor_; }
    [[nodiscard]] const std::shared_ptr<assets::AssetWaiter>& waiter() const { return waiter_; }

private:
    static void requireRegistered(std::type_index type);
    void onWaiterFailed(platform::Event& event);
    void onWaiterComplete(platform::Event& event);
    void stopListeningForCompletion();
    [[nodiscard]] platform::Sprite& requireDisplay(const char* what) const;

    int zindex_;
    Layer* parent_ = nullptr;         // not owned
    Layer* scheduledLayer_ = nullptr; // not owned
    std::shared_ptr<platform::Sprite> display_;
    assets::AssetDescriptorPtr primaryDescriptor_;
    std::shared_ptr<assets::AssetWaiter> waiter_;
    std::optional<std::vector<std::shared_ptr<BaseConstraint>>> constraints_;
    bool rendered_ = false;
    bool isAllReady_ = false;
    bool disposed_ = false;
};

} // namespace r51core::ui
