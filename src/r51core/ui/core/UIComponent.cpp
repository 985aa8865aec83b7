/*
 * Carries a component from construction through loading and rendering to disposal. The factory's
 * call to runConstructorSteps queues the required assets and starts the waiter, whose completion
 * event leads to the display being set, render, postRender and the ready event. Setting the
 * display is also the moment when a scheduled layer is joined and waiting constraints become
 * active. Disposal undoes this in a fixed order and drops the waiter, after which loading calls do
 * nothing.
 */
#include "r51core/ui/core/UIComponent.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/ui/layering/Layer.h"

namespace r51core::ui {

namespace {
// Runs during static initialisation, so the base class itself passes the check in create. The bool
// exists to give the lambda a place to run.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<UIComponent>(UIComponent::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

// Looks up the exact type, so a registered base class does not make an unregistered subclass
// acceptable. It runs before the object is allocated, which means a failure leaves nothing to
// undo.
void UIComponent::requireRegistered(std::type_index type) {
    if (platform::ClassRegistry::instance().find(type) == nullptr) {
        throw platform::ArgumentError("UI component class is not registered: " +
                                      platform::demangle(type.name()));
    }
}

UIComponent::UIComponent(ConstructionKey, int zindex)
    : zindex_(zindex), waiter_(assets::AssetWaiter::create()) {}

UIComponent::UIComponent(ConstructionKey key, const std::shared_ptr<platform::DisplayObject>& primaryDisplay,
                         int zindex)
    : UIComponent(key, zindex) {
    // Any other display object, or null, fails both casts and display_ stays null. The member is
    // assigned directly because there is no layer or constraint to serve yet.
    if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(primaryDisplay)) {
        display_ = std::move(sprite);
    } else if (auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(primaryDisplay)) {
        display_ = std::make_shared<platform::Sprite>();
        display_->addChild(bitmap);
    }
}

UIComponent::UIComponent(ConstructionKey key, const assets::AssetDescriptorPtr& primaryDescriptor, int zindex)
    : UIComponent(key, zindex) {
    // This merely queues the asset; loading starts in runConstructorSteps. The descriptor is kept
    // because the completion handler turns it into the display.
    primaryDescriptor_ = primaryDescriptor;
    addAssetToDownload(primaryDescriptor);
}

// The waiter is already null here if the component was disposed. Otherwise the pending work is
// cancelled first, then the waiter is disposed.
UIComponent::~UIComponent() {
    if (waiter_) {
        waiter_->cancelInstantiation();
        waiter_->dispose();
    }
}

void UIComponent::runConstructorSteps() {
    // A subclass that returns false here stays idle until someone calls requestDownloadAndRender.
    if (downloadAndRenderImmediately()) {
        requestDownloadAndRender();
    }
}

void UIComponent::addAssetToDownload(const assets::AssetDescriptorPtr& descriptor) {
    if (waiter_) {
        waiter_->addAssetToDownload(descriptor);
    }
}

void UIComponent::requestDownloadAndRender() {
    // Assets must be queued before the start, since the waiter has to know what to load.
    addAssetsRequired();
    startDownloadingAssets();
}

void UIComponent::startDownloadingAssets() {
    if (!waiter_) {
        return;
    }
    // Weak: the waiter never keeps the component alive, and a destroyed one is never called.
    waiter_->addEventListener(assets::AssetWaiter::INSTANCES_COMPLETE_EVENT, this,
                              &UIComponent::onWaiterComplete, false, 0, true);
    waiter_->addEventListener(assets::AssetWaiter::DOWNLOAD_FAILED_EVENT, this, &UIComponent::onWaiterFailed,
                              false, 0, true);
    // Keep the waiter for the length of the call: a hook may clear it.
    auto waiter = waiter_;
    waiter->startDownloadingAssets();
}

// The failure listener stays on. A later request adds the completion listener again in
// startDownloadingAssets.
void UIComponent::stopListeningForCompletion() {
    if (!waiter_) {
        return;
    }
    waiter_->removeEventListener(assets::AssetWaiter::INSTANCES_COMPLETE_EVENT, this,
                                 &UIComponent::onWaiterComplete);
}

void UIComponent::onWaiterFailed(platform::Event& event) {
    assetDownloadFailed(&event);
}

void UIComponent::onWaiterComplete(platform::Event& event) {
    onAssetsAndInstancesComplete(&event);
}

void UIComponent::assetDownloadFailed(platform::Event*) {}

// Runs once per completed request. On a second one rendered_ is already true, so render is skipped
// while postRender and the ready event happen again. Without a primary descriptor the current
// display is kept.
void UIComponent::onAssetsAndInstancesComplete(platform::Event*) {
    stopListeningForCompletion();
    if (primaryDescriptor_) {
        auto sprite =
            assets::AssetsContentManager::instance().getSpriteBitmapCached(primaryDescriptor_, this, false);
        if (!sprite) {
            // A loaded file without the asset is an asset failure, not a component without display.
            assetDownloadFailed(nullptr);
            // Leaving here keeps rendered_ and isAllReady_ as they were, and neither render hook
            // nor ready event follows.
            return;
        }
        display(std::move(sprite));
    }
    if (!rendered_) {
        render();
        rendered_ = true;
    }
    postRender();
    isAllReady_ = true;
    // The event goes out on the display, not on the component, so listeners must register there.
    // The check covers components without a display and hooks that dropped it.
    if (display_) {
        display_->dispatchEvent(platform::Event(ALL_IS_READY_EVENT));
    }
}

std::shared_ptr<platform::DisplayObject> UIComponent::getAssetInstance(const assets::AssetDescriptorPtr& ad) {
    return waiter_ ? waiter_->getAssetInstance(ad) : nullptr;
}

void UIComponent::display(std::shared_ptr<platform::Sprite> value) {
    display_ = std::move(value);
    // The new display is stored before joining, so the layer meets a component that has one.
    // shared_from_this needs a shared owner, which create provides.
    if (scheduledLayer_ != nullptr) {
        Layer* layer = scheduledLayer_;
        layer->addComponent(shared_from_this());
        scheduledLayer_ = nullptr;
    }
    if (constraints_) {
        // Copied: activating may add or remove constraints.
        auto list = *constraints_;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            // Constraints that are already active are left alone, so replacing a display activates
            // just those that were waiting for one.
            if (!(*it)->active()) {
                (*it)->activate(this);
            }
        }
    }
}

// Unlike display(value), this neither joins a scheduled layer nor activates constraints.
void UIComponent::setDisplay(const std::shared_ptr<platform::DisplayObject>& sprite) {
    display_ = std::dynamic_pointer_cast<platform::Sprite>(sprite);
}

void UIComponent::setDisplay(const assets::AssetDescriptorPtr& descriptor) {
    display_ =
        descriptor ? assets::AssetsContentManager::instance().getSprite(descriptor, this, false) : nullptr;
}

// The name passed in ends up in the error text, which tells the caller which operation needed the
// display.
platform::Sprite& UIComponent::requireDisplay(const char* what) const {
    if (!display_) {
        throw platform::Error(std::string("UIComponent has no display for ") + what);
    }
    return *display_;
}

std::shared_ptr<platform::DisplayObject>
UIComponent::addChild(std::shared_ptr<platform::DisplayObject> child) {
    return requireDisplay("addChild").addChild(std::move(child));
}

std::shared_ptr<platform::DisplayObject>
UIComponent::addChildAt(std::shared_ptr<platform::DisplayObject> child, int index) {
    return requireDisplay("addChildAt").addChildAt(std::move(child), index);
}

std::shared_ptr<platform::DisplayObject> UIComponent::getChildByName(const std::string& name) const {
    return requireDisplay("getChildByName").getChildByName(name);
}

std::shared_ptr<platform::Sprite> UIComponent::getSpriteByName(const std::string& name) const {
    return std::dynamic_pointer_cast<platform::Sprite>(
        requireDisplay("getSpriteByName").getChildByName(name));
}

void UIComponent::centerDisplayOnStage(bool affectX, bool affectY) {
    auto& d = requireDisplay("centerDisplayOnStage");
    if (affectX) {
        // Half of the free space goes on the left: an application width of 800 and a display width
        // of 200 give x = 300. A display wider than the application gets a negative x.
        d.setX((Game::appWidth() - d.width()) * 0.5);
    }
    if (affectY) {
        d.setY((Game::appHeight() - d.height()) * 0.5);
    }
}

void UIComponent::addConstraint(const std::shared_ptr<BaseConstraint>& constraint) {
    if (!constraints_) {
        constraints_.emplace();
    }
    constraints_->push_back(constraint);
    // Without a display the constraint just waits in the list until display(value) activates it.
    if (display_) {
        constraint->activate(this);
    }
}

void UIComponent::removeConstraint(const std::shared_ptr<BaseConstraint>& constraint, bool dispose) {
    if (!constraints_) {
        return;
    }
    auto it = std::find(constraints_->begin(), constraints_->end(), constraint);
    // One matching entry is erased, so a constraint added twice stays listed once. The constraint
    // is disposed or deactivated below even when it was not found, but not if no constraint was
    // ever added.
    if (it != constraints_->end()) {
        constraints_->erase(it);
    }
    if (dispose) {
        constraint->dispose();
    } else {
        constraint->deactivate();
    }
}

void UIComponent::forceConstraintUpdates() {
    if (!constraints_) {
        return;
    }
    // Iterates over a copy, so an update may add or remove constraints without invalidating the
    // loop.
    for (auto list = *constraints_; const auto& c : list) {
        c->forceUpdate();
    }
}

// Sprites are still set up when another entry is not one; a null entry counts as not a sprite. An
// empty list gives true.
bool UIComponent::buttonize(const std::vector<std::shared_ptr<platform::DisplayObject>>& sprites) {
    bool all = true;
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        auto sprite = std::dynamic_pointer_cast<platform::Sprite>(*it);
        if (!sprite) {
            all = false;
            continue;
        }
        sprite->setButtonMode(true);
        sprite->setUseHandCursor(true);
        sprite->setMouseEnabled(true);
    }
    return all;
}

void UIComponent::dispose() {
    if (disposed_) {
        return;
    }
    // Set before anything else, so a dispose call coming back from a hook, such as
    // onRemovedFromLayer, returns at once.
    disposed_ = true;
    // Kept alive to the end: leaving the layer may drop the last other owner.
    auto self = weak_from_this().lock();
    if (parent_ != nullptr) {
        parent_->removeComponent(*this);
    }
    if (constraints_) {
        // Moving the vector out leaves an empty list behind, so display(nullptr) below finds no
        // constraint to activate again.
        for (auto list = std::move(*constraints_); const auto& c : list) {
            c->dispose();
        }
    }
    clearWaiter();
    // Must precede display(nullptr), which would otherwise add the component to the scheduled
    // layer while it is being torn down.
    scheduledLayer_ = nullptr;
    display(nullptr);
    parent_ = nullptr;
    constraints_.reset();
}

void UIComponent::clearWaiter() {
    if (!waiter_) {
        return;
    }
    // Listeners come off before the cancel and dispose calls, so nothing these trigger on the
    // waiter can reach the component.
    waiter_->removeEventListener(assets::AssetWaiter::INSTANCES_COMPLETE_EVENT, this,
                                 &UIComponent::onWaiterComplete);
    waiter_->removeEventListener(assets::AssetWaiter::DOWNLOAD_FAILED_EVENT, this,
                                 &UIComponent::onWaiterFailed);
    waiter_->cancelInstantiation();
    waiter_->dispose();
    waiter_.reset();
}

bool UIComponent::mouseEnabled() const {
    return requireDisplay("mouseEnabled").mouseEnabled();
}
void UIComponent::setMouseEnabled(bool v) {
    requireDisplay("mouseEnabled").setMouseEnabled(v);
}
bool UIComponent::mouseChildren() const {
    return requireDisplay("mouseChildren").mouseChildren();
}
void UIComponent::setMouseChildren(bool v) {
    requireDisplay("mouseChildren").setMouseChildren(v);
}
bool UIComponent::buttonMode() const {
    return requireDisplay("buttonMode").buttonMode();
}
void UIComponent::setButtonMode(bool v) {
    requireDisplay("buttonMode").setButtonMode(v);
}
bool UIComponent::useHandCursor() const {
    return requireDisplay("useHandCursor").useHandCursor();
}
void UIComponent::setUseHandCursor(bool v) {
    requireDisplay("useHandCursor").setUseHandCursor(v);
}
double UIComponent::width() const {
    return requireDisplay("width").width();
}
void UIComponent::setWidth(double v) {
    requireDisplay("width").setWidth(v);
}
double UIComponent::height() const {
    return requireDisplay("height").height();
}
void UIComponent::setHeight(double v) {
    requireDisplay("height").setHeight(v);
}
platform::Graphics* UIComponent::graphics() const {
    return requireDisplay("graphics").graphics();
}
// Position and scale tolerate a missing display, unlike width and height above, which throw. A
// value set without a display is dropped, not remembered for a later one.
double UIComponent::x() const {
    return display_ ? display_->x() : 0;
}
void UIComponent::setX(double v) {
    if (display_) {
        display_->setX(v);
    }
}
double UIComponent::y() const {
    return display_ ? display_->y() : 0;
}
void UIComponent::setY(double v) {
    if (display_) {
        display_->setY(v);
    }
}
double UIComponent::scaleX() const {
    return display_ ? display_->scaleX() : 1;
}
void UIComponent::setScaleX(double v) {
    if (display_) {
        display_->setScaleX(v);
    }
}
double UIComponent::scaleY() const {
    return display_ ? display_->scaleY() : 1;
}
void UIComponent::setScaleY(double v) {
    if (display_) {
        display_->setScaleY(v);
    }
}
void UIComponent::setVisible(bool v) {
    if (display_) {
        display_->setVisible(v);
    }
}
void UIComponent::setTouchable(bool v) {
    auto& d = requireDisplay("touchable");
    d.setMouseEnabled(v);
    d.setMouseChildren(v);
}

void UIComponent::informAddedToLayer(Layer* layer) {
    // Both pointers are updated before the hook, so an override already sees the new parent and no
    // pending schedule.
    parent_ = layer;
    scheduledLayer_ = nullptr;
    onAddedToLayer();
}

void UIComponent::informRemovedFromLayer(Layer*) {
    // Cleared before the hook: if an override disposes the component, dispose finds no parent and
    // does not ask the layer to remove it a second time.
    parent_ = nullptr;
    onRemovedFromLayer();
}

void UIComponent::scheduleAddComponent(Layer* layer) {
    // Just remembers the layer; the joining happens in display(value). A second call replaces the
    // earlier layer.
    scheduledLayer_ = layer;
}

void UIComponent::forgetLayer(Layer* layer) {
    // Each pointer is compared first, so a link to a different layer survives. No hook runs here,
    // in contrast to informRemovedFromLayer.
    if (parent_ == layer) {
        parent_ = nullptr;
    }
    if (scheduledLayer_ == layer) {
        scheduledLayer_ = nullptr;
    }
}

} // namespace r51core::ui
