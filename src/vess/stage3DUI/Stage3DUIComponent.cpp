/*
 * Carries a GPU sprite from its loading to its place in a layer. A load request starts a bundle
 * loader whose completion builds the root object and makes it the display; setting a display in
 * turn joins whichever layer was scheduled while there was none. The layer then reports back,
 * which sets the parent and runs the hooks. Position and child calls are passed on to the display,
 * so what they do before the art arrives depends on whether they demand one or skip. Disposal
 * undoes the chain, starting with the layer.
 */
#include "vess/stage3DUI/Stage3DUIComponent.h"

#include "assets/data/AssetObject.h"
#include "assets/factory/AssetObjectFactory.h"
#include "assets/loader/ObjectAssetLoader.h"
#include "platform/core/Error.h"
#include "r51core/Game.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"

namespace vess::stage3DUI {

// The cast leaves the display null for a null argument or one that is not a Sprite; adding such a
// component to a layer then schedules it.
Stage3DUIComponent::Stage3DUIComponent(const std::shared_ptr<platform::gpu::DisplayObject>& primaryDisplay,
                                       int zindex)
    : zindex_(zindex), display_(std::dynamic_pointer_cast<platform::gpu::Sprite>(primaryDisplay)) {}

// Covers a component released without `dispose`, which resets the loader and so leaves nothing to
// do here.
Stage3DUIComponent::~Stage3DUIComponent() {
    if (loader_) {
        loader_->dispose();
    }
}

void Stage3DUIComponent::initialize(const std::string& symbol, const std::string& url) {
    load(std::make_shared<assets::loader::SymbolAssetLoader>(symbol, true), url);
}

void Stage3DUIComponent::initializeObject(const std::string& url) {
    load(std::make_shared<assets::loader::ObjectAssetLoader>(true), url);
}

// Starting a second load disposes the first loader before replacing it. The component must already
// be held by a shared pointer: called from a constructor, `weak_from_this` is empty and neither
// callback would do anything.
void Stage3DUIComponent::load(std::shared_ptr<assets::loader::ObjectAssetLoader> loader,
                              const std::string& url) {
    if (loader_) {
        loader_->dispose();
    }
    loader_ = std::move(loader);
    std::weak_ptr<Stage3DUIComponent> weak = weak_from_this();
    loader_->initialize(
        url,
        [weak](const std::shared_ptr<r51::assetdata::data::AssetData>& root) {
            if (auto self = weak.lock()) {
                self->renderObject(root);
            }
        },
        [weak] {
            // The disposed check stands here because overrides of `onLoadFail` get none of their
            // own, while `renderObject` makes its own check. A disposed component can still be
            // locked as long as someone holds it.
            if (auto self = weak.lock(); self && !self->isDisposed_) {
                self->onLoadFail();
            }
        });
}

void Stage3DUIComponent::renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootNode) {
    if (isDisposed_) {
        return;
    }
    auto provider = loader_ ? loader_->textureProvider() : nullptr;
    // The root object is itself the sprite shown, so `rootObj_` and `display_` share one object
    // after this. `rootObj_` also records that the component must dispose it.
    rootObj_ = assets::factory::AssetObjectFactory::createAssetObject(rootNode, provider);
    display(rootObj_);
}

void Stage3DUIComponent::display(std::shared_ptr<platform::gpu::Sprite> value) {
    display_ = std::move(value);
    if (auto layer = scheduledLayer_.lock(); layer && display_) {
        // The layer clears the schedule when it takes the component.
        layer->addComponent(shared_from_this());
    }
}

// The parent is set and the schedule cleared before the hook runs, so an override sees the
// component as joined.
void Stage3DUIComponent::informAddedToLayer(layering::Stage3DLayer* layer) {
    parent_ = layer;
    scheduledLayer_.reset();
    onAddedToLayer();
}

void Stage3DUIComponent::informRemovedFromLayer(layering::Stage3DLayer*) {
    parent_ = nullptr;
    onRemovedFromLayer();
}

// Clears the back pointer without running `onRemovedFromLayer`. The comparison keeps the parent of
// a component that belongs to another layer.
void Stage3DUIComponent::forgetLayer(layering::Stage3DLayer* layer) {
    if (parent_ == layer) {
        parent_ = nullptr;
    }
    if (scheduledLayer() == layer) {
        scheduledLayer_.reset();
    }
}

// Held weakly, so a layer destroyed before the display comes simply yields null in `display` and
// nothing is joined.
void Stage3DUIComponent::scheduleAddComponent(layering::Stage3DLayer* layer) {
    scheduledLayer_ = layer != nullptr ? layer->weak_from_this() : std::weak_ptr<layering::Stage3DLayer>();
}

// `what` goes into the error text, so the message tells which call came before the display was
// there.
platform::gpu::Sprite& Stage3DUIComponent::requireDisplay(const char* what) const {
    if (!display_) {
        throw platform::Error(std::string("Stage3DUIComponent has no display for ") + what);
    }
    return *display_;
}

std::shared_ptr<platform::gpu::DisplayObject>
Stage3DUIComponent::addChild(std::shared_ptr<platform::gpu::DisplayObject> child) {
    return requireDisplay("addChild").addChild(std::move(child));
}

std::shared_ptr<platform::gpu::DisplayObject>
Stage3DUIComponent::addChildAt(std::shared_ptr<platform::gpu::DisplayObject> child, int index) {
    return requireDisplay("addChildAt").addChildAt(std::move(child), index);
}

std::shared_ptr<platform::gpu::DisplayObject>
Stage3DUIComponent::getChildByName(const std::string& name) const {
    return requireDisplay("getChildByName").getChildByName(name);
}

std::shared_ptr<platform::gpu::Sprite> Stage3DUIComponent::getSpriteByName(const std::string& name) const {
    return std::dynamic_pointer_cast<platform::gpu::Sprite>(
        requireDisplay("getSpriteByName").getChildByName(name));
}

platform::ListenerHandle
Stage3DUIComponent::addEventListener(const std::string& type,
                                     std::function<void(platform::Event&)> listener) {
    return requireDisplay("addEventListener").addEventListener(type, std::move(listener));
}

double Stage3DUIComponent::x() const {
    return requireDisplay("x").x();
}
// A value written while there is no display is dropped, not stored: it must be set again once the
// art has arrived. The same holds for the other setters that test `display_`.
void Stage3DUIComponent::setX(double v) {
    if (display_) {
        display_->setX(v);
    }
}
double Stage3DUIComponent::y() const {
    return requireDisplay("y").y();
}
void Stage3DUIComponent::setY(double v) {
    if (display_) {
        display_->setY(v);
    }
}
double Stage3DUIComponent::alpha() const {
    return requireDisplay("alpha").alpha();
}
void Stage3DUIComponent::setAlpha(double v) {
    if (display_) {
        display_->setAlpha(v);
    }
}
double Stage3DUIComponent::scaleX() const {
    return requireDisplay("scaleX").scaleX();
}
void Stage3DUIComponent::setScaleX(double v) {
    if (display_) {
        display_->setScaleX(v);
    }
}
double Stage3DUIComponent::scaleY() const {
    return requireDisplay("scaleY").scaleY();
}
void Stage3DUIComponent::setScaleY(double v) {
    if (display_) {
        display_->setScaleY(v);
    }
}
void Stage3DUIComponent::setVisible(bool v) {
    if (display_) {
        display_->setVisible(v);
    }
}
double Stage3DUIComponent::width() const {
    return requireDisplay("width").width();
}
void Stage3DUIComponent::setWidth(double v) {
    requireDisplay("width").setWidth(v);
}
double Stage3DUIComponent::height() const {
    return requireDisplay("height").height();
}
void Stage3DUIComponent::setHeight(double v) {
    requireDisplay("height").setHeight(v);
}

bool Stage3DUIComponent::useHandCursor() const {
    return requireDisplay("useHandCursor").useHandCursor();
}
void Stage3DUIComponent::setUseHandCursor(bool) {
    requireDisplay("useHandCursor").setUseHandCursor(true);
}

// Halves the space left over on each chosen axis: an application width of 1000 and a display width
// of 200 give x = 400. The display is required even when both flags are false.
void Stage3DUIComponent::centerDisplayOnStage(bool affectX, bool affectY) {
    auto& d = requireDisplay("centerDisplayOnStage");
    if (affectX) {
        d.setX((r51core::Game::appWidth() - d.width()) * 0.5);
    }
    if (affectY) {
        d.setY((r51core::Game::appHeight() - d.height()) * 0.5);
    }
}

// An empty list gives true; a null entry gives false, since its cast is null.
bool Stage3DUIComponent::buttonize(
    const std::vector<std::shared_ptr<platform::gpu::DisplayObject>>& sprites) {
    for (const auto& s : sprites) {
        if (!std::dynamic_pointer_cast<platform::gpu::Sprite>(s)) {
            return false;
        }
    }
    return true;
}

void Stage3DUIComponent::dispose() {
    if (isDisposed_) {
        return;
    }
    // Set before anything is released, so that a nested `dispose` from a removal hook returns at
    // once.
    isDisposed_ = true;
    // Must come while `display_` is still set: for a component without display, `removeComponent`
    // only cancels a schedule and would leave it listed in the layer.
    if (parent_ != nullptr) {
        parent_->removeComponent(*this);
    }
    // Only an object built from a bundle is disposed here. A display handed in by the constructor
    // or a setter is merely let go below, and its other holders keep it.
    if (rootObj_) {
        rootObj_->dispose();
        rootObj_.reset();
    }
    // Its provider's claim on the shared textures goes with it; nothing reads it after dispose.
    if (loader_) {
        loader_->dispose();
        loader_.reset();
    }
    display_.reset();
    scheduledLayer_.reset();
    parent_ = nullptr;
}

} // namespace vess::stage3DUI
