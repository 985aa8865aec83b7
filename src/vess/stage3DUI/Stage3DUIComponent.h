#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Sprite.h"

namespace assets::data {
class AssetObject;
}
namespace assets::loader {
class ObjectAssetLoader;
}
namespace r51::assetdata::data {
class AssetData;
}

namespace vess::stage3DUI::layering {
class Stage3DLayer;
}

namespace vess::stage3DUI {

// A stand-alone widget of the GPU layer stack, the GPU twin of the display-list UIComponent: it
// shows one GPU sprite, loads its art from an asset bundle when asked, and joins its Stage3DLayer
// as soon as that sprite exists. Made by shared pointer: the bundle's completion reaches it through
// a weak handle, so a component released before its bundle arrives is never called.
class Stage3DUIComponent : public std::enable_shared_from_this<Stage3DUIComponent> {
public:
    // `primaryDisplay` becomes the display when it is a GPU sprite.
    explicit Stage3DUIComponent(const std::shared_ptr<platform::gpu::DisplayObject>& primaryDisplay = nullptr,
                                int zindex = 0);
    virtual ~Stage3DUIComponent();
    Stage3DUIComponent(const Stage3DUIComponent&) = delete;
    Stage3DUIComponent& operator=(const Stage3DUIComponent&) = delete;

    // Loads the bundle of folder `url` and shows its symbol `symbol`.
    void initialize(const std::string& symbol, const std::string& url);
    // Loads the bundle of folder `url` and shows its root object.
    void initializeObject(const std::string& url);

    [[nodiscard]] int zindex() const { return zindex_; }
    void setZindex(int z) { zindex_ = z; }
    [[nodiscard]] layering::Stage3DLayer* parent() const { return parent_; }
    [[nodiscard]] bool isDisposed() const { return isDisposed_; }
    [[nodiscard]] const std::shared_ptr<assets::data::AssetObject>& rootObj() const { return rootObj_; }
    [[nodiscard]] const std::shared_ptr<assets::loader::ObjectAssetLoader>& loader() const { return loader_; }

    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& display() const { return display_; }
    // Replaces the display and joins the scheduled layer, if any.
    void display(std::shared_ptr<platform::gpu::Sprite> value);
    // Replaces the display only.
    void setDisplay(std::shared_ptr<platform::gpu::Sprite> sprite) { display_ = std::move(sprite); }

    // Called by Stage3DLayer only.
    void informAddedToLayer(layering::Stage3DLayer* layer);
    void informRemovedFromLayer(layering::Stage3DLayer* layer);
    // Null forgets the layer to join.
    void scheduleAddComponent(layering::Stage3DLayer* layer);
    [[nodiscard]] layering::Stage3DLayer* scheduledLayer() const { return scheduledLayer_.lock().get(); }
    // A layer destroyed while it still lists the component.
    void forgetLayer(layering::Stage3DLayer* layer);

    // Forwarded to the display, which must be set.
    std::shared_ptr<platform::gpu::DisplayObject>
    addChild(std::shared_ptr<platform::gpu::DisplayObject> child);
    std::shared_ptr<platform::gpu::DisplayObject>
    addChildAt(std::shared_ptr<platform::gpu::DisplayObject> child, int index);
    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject> getChildByName(const std::string& name) const;
    // The named child if it is a GPU sprite, else null.
    [[nodiscard]] std::shared_ptr<platform::gpu::Sprite> getSpriteByName(const std::string& name) const;
    // Only the type and the listener reach the display: capture, priority and weak flags of the
    // display-list signature have no GPU counterpart.
    [[nodiscard]] platform::ListenerHandle addEventListener(const std::string& type,
                                                            std::function<void(platform::Event&)> listener);
    void removeEventListener(platform::ListenerHandle& handle) { handle.remove(); }

    // Reading needs a display; writing does nothing without one.
    [[nodiscard]] double x() const;
    void setX(double v);
    [[nodiscard]] double y() const;
    void setY(double v);
    [[nodiscard]] double alpha() const;
    void setAlpha(double v);
    [[nodiscard]] double scaleX() const;
    void setScaleX(double v);
    [[nodiscard]] double scaleY() const;
    void setScaleY(double v);
    void setVisible(bool v);
    // Reading and writing need a display.
    [[nodiscard]] double width() const;
    void setWidth(double v);
    [[nodiscard]] double height() const;
    void setHeight(double v);

    // Kept so that features treat both kinds of component alike; the GPU side has no such switches.
    [[nodiscard]] bool mouseEnabled() const { return true; }
    void setMouseEnabled(bool) {}
    [[nodiscard]] bool mouseChildren() const { return true; }
    void setMouseChildren(bool) {}
    [[nodiscard]] bool buttonMode() const { return true; }
    void setButtonMode(bool) {}
    void setTouchable(bool) {}
    [[nodiscard]] bool downloadAndRenderImmediately() const { return true; }
    [[nodiscard]] bool useHandCursor() const;
    // Any write turns the hand cursor on, as the original switch did.
    void setUseHandCursor(bool v);

    // Centres the display in the application's size in UI units.
    void centerDisplayOnStage(bool affectX = true, bool affectY = true);
    // True when every argument is a GPU sprite; changes nothing.
    static bool buttonize(const std::vector<std::shared_ptr<platform::gpu::DisplayObject>>& sprites);

    // Once: leaves the layer, disposes the root object, lets go of the bundle loader and the display.
    virtual void dispose();

protected:
    // Builds the root object of a loaded bundle and shows it. Nothing once disposed.
    virtual void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootNode);
    virtual void onLoadFail() {}
    virtual void onAddedToLayer() {}
    virtual void onRemovedFromLayer() {}

private:
    void load(std::shared_ptr<assets::loader::ObjectAssetLoader> loader, const std::string& url);
    [[nodiscard]] platform::gpu::Sprite& requireDisplay(const char* what) const;

    int zindex_;
    bool isDisposed_ = false;
    layering::Stage3DLayer* parent_ = nullptr; // not owned: the layer holds this component
    std::weak_ptr<layering::Stage3DLayer> scheduledLayer_;
    std::shared_ptr<platform::gpu::Sprite> display_;
    std::shared_ptr<assets::data::AssetObject> rootObj_;
    std::shared_ptr<assets::loader::ObjectAssetLoader> loader_;
};

} // namespace vess::stage3DUI
