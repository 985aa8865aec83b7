/*
 * Carries an effect from load to disposal, with the subclass deciding what happens in between.
 * begin starts the load; renderObject passes the root to artArrived, which wraps it and calls
 * onArtArrived, while a failure goes to onArtFailed. Subclasses then show the container, play the
 * clip and end through dispose, directly or by way of endAndTakeCallback. self_ is the reference
 * that spans all this.
 */
#include "vess/ui/stage3DEffects/OneShotEffect.h"

#include <utility>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/events/Event.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/common/GpuAppSize.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/stage3DEffects/QuestFlowHold.h"

namespace vess::ui::stage3DEffects {

void OneShotEffect::begin(const std::string& folder) {
    // shared_from_this needs an owning shared_ptr, so begin must follow make_shared and cannot be
    // called from a constructor. dispose breaks this self-reference.
    self_ = std::static_pointer_cast<OneShotEffect>(shared_from_this());
    initializeObject(folder);
}

void OneShotEffect::renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootNode) {
    if (isDisposed()) {
        return;
    }
    Stage3DUIComponent::renderObject(rootNode);
    artArrived(rootObj());
}

void OneShotEffect::onLoadFail() {
    // Art handed in already (a test's own clips) outranks a load that fails later.
    if (!isDisposed() && !hasArt()) {
        onArtFailed();
    }
}

void OneShotEffect::artArrived(std::shared_ptr<platform::gpu::Sprite> root) {
    if (isDisposed() || !root) {
        return;
    }
    root_ = std::move(root);
    if (root_->numChildren() > 0) {
        clip_ = std::dynamic_pointer_cast<assets::data::AssetClip>(root_->getChildAt(0));
    }
    // A root whose first child is no clip may itself be the clip; if neither is, clip_ stays null
    // and playClipOnce ends at once.
    if (!clip_) {
        clip_ = std::dynamic_pointer_cast<assets::data::AssetClip>(root_);
    }
    container_ = std::make_shared<platform::gpu::Sprite>();
    container_->addChild(root_);
    setDisplay(container_);
    onArtArrived();
}

void OneShotEffect::showOnTransitionLayer() {
    // Without a layer nothing is added, and an effect that already has a parent is not added
    // twice.
    if (const auto& layer = LayerEnum::stage3DTransitionLayer(); layer && parent() == nullptr) {
        layer->addComponent(shared_from_this());
    }
}

void OneShotEffect::leaveLayer() {
    if (auto* layer = parent()) {
        layer->removeComponent(*this);
    }
}

void OneShotEffect::playClipOnce(std::function<void()> onEnd) {
    if (!clip_) {
        onEnd();
        return;
    }
    auto end = guarded(std::move(onEnd));
    clipComplete_ = clip_->addEventListener(platform::gpu::Event::COMPLETE, [this, end](platform::Event&) {
        clipComplete_ = platform::ScopedListener();
        end();
    });
    clip_->play(false, true);
}

std::function<void()> OneShotEffect::guarded(std::function<void()> fn) {
    // A weak reference lets a listener stored in the effect hold this function without keeping the
    // effect alive; the lock keeps it alive while fn runs, even if fn disposes it.
    std::weak_ptr<stage3DUI::Stage3DUIComponent> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
        auto self = weak.lock();
        if (self && !self->isDisposed() && fn) {
            fn();
        }
    };
}

void OneShotEffect::holdQuestFlow() {
    // The flag pairs one hold with one release, so the release in dispose does nothing after the
    // one in endAndTakeCallback.
    if (!holdingQuestFlow_) {
        holdingQuestFlow_ = true;
        QuestFlowHold::hold();
    }
}

void OneShotEffect::releaseQuestFlow() {
    if (holdingQuestFlow_) {
        holdingQuestFlow_ = false;
        QuestFlowHold::release();
    }
}

OneShotEffect::Callback OneShotEffect::endAndTakeCallback() {
    if (root_ && container_ && root_->parent() == container_.get()) {
        container_->removeChild(root_.get());
    }
    releaseQuestFlow();
    // Must come before dispose, which drops callback_.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    dispose();
    return callback;
}

double OneShotEffect::stageWidth() {
    return common::GpuAppSize::width();
}

double OneShotEffect::stageHeight() {
    return common::GpuAppSize::height();
}

double OneShotEffect::contentScale() {
    return r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
}

double OneShotEffect::uiScaleFactor() {
    const double s = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    // A zero or negative factor becomes 1: 0 gives 1, 1.5 stays 1.5.
    return s > 0 ? s : 1;
}

void OneShotEffect::dispose() {
    if (isDisposed()) {
        return;
    }
    // Alive to the end of this call, however the last reference goes.
    auto keep = std::move(self_);
    // Covers an effect disposed before its end, which would otherwise leave the quest dialogues
    // held.
    releaseQuestFlow();
    callback_ = nullptr;
    clipComplete_ = platform::ScopedListener();
    if (clip_) {
        clip_->stop();
    }
    leaveLayer();
    if (root_ && root_->parent() != nullptr) {
        root_->parent()->removeChild(root_.get());
    }
    Stage3DUIComponent::dispose();
    root_.reset();
    clip_.reset();
    container_.reset();
}

} // namespace vess::ui::stage3DEffects
