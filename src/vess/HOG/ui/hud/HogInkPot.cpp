/*
 * Slides the ink pot in from beyond the right edge and back out, using tweens on the toolkit
 * juggler. A run starts in moveLeftAnimation; when that slide ends, the pot either goes straight
 * to moveRightAnimation or posts the "ink_drop" tutorial event and waits for the resume event.
 * Both slides are measured from restX_, the hidden position set by align, so the art must have
 * arrived first. slide_ holds the one slide in progress, and a finished tween acts only if it is
 * still that one.
 */
#include "vess/HOG/ui/hud/HogInkPot.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HogLootRewardController.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/core/VessUIComponent.h"

namespace vess::HOG::ui::hud {

HogInkPot::HogInkPot(ConstructionKey key) : UIComponentSprite(key) {}

void HogInkPot::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::hogInkPot());
    UIComponentSprite::addAssetsRequired();
}

void HogInkPot::onAssetsArrived() {
    pot_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::hogInkPot(), nullptr, false);
    if (pot_) {
        addChild(pot_);
        // Hidden until moveLeftAnimation shows it, and hidden again once it has slid out.
        pot_->setVisible(false);
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "HogInkPot",
                                   "the ink pot's art did not come");
    }
    // Slid in, 0.9 of the pot shows.
    align(BaseHOGSceneTopHudShared::visibleArea(), 1.1);
    UIComponentSprite::onAssetsArrived();
}

void HogInkPot::align(const platform::Rectangle& rect, double push) {
    const double w = width();
    // For a rect at x 0 of width 1000, a pot 100 wide and a push of 1.1, x is 1000 - 100 + 110 =
    // 1010, 10 past the right edge. Sliding in by one width ends at 910, so 90 of the 100 show.
    // The width is read here, so the pot must already be a child.
    setX(rect.x + rect.width - w + push * w);
    setY(rect.y + 0.3 * rect.height);
    restX_ = x();
}

void HogInkPot::realignRect(const platform::Rectangle& newRect) {
    // A push of 1 rests the pot exactly at the right edge, so after this the whole pot shows when
    // slid in.
    align(newRect, 1);
}

void HogInkPot::removeBottle() {
    // The bottle is found by its child name; a pot without one is left as it is.
    if (auto bottle = getChildByName(BOTTLE)) {
        removeChild(bottle);
    }
}

std::shared_ptr<r51core::ui::UIComponent>
HogInkPot::flyOnHudLayer(const std::shared_ptr<platform::Sprite>& sprite) {
    // Null tells the caller there is no HUD layer, and that the sprite was not wrapped or added.
    const auto& layer = vess::ui::LayerEnum::hudLayer();
    if (!layer) {
        return nullptr;
    }
    auto component = r51core::ui::UIComponent::create<vess::ui::VessUIComponent>(sprite, 0);
    layer->addComponent(component);
    return component;
}

// The HUD layer shares the display-list layer root's coordinates.
platform::Point HogInkPot::toFlightLayer(platform::Point stagePoint) const {
    auto* layers = vess::ui::LayerEnum::layerManager();
    const auto& root = layers ? layers->nativeParent() : nullptr;
    // Without a layer manager or a root, the stage point is returned unchanged.
    return root ? root->globalToLocal(stagePoint) : stagePoint;
}

void HogInkPot::runFlight(std::shared_ptr<platform::gpu::Tween> tween) {
    vess::ui::ToolkitJuggler::instance().add(std::move(tween));
}

void HogInkPot::moveLeftAnimation(bool showInkDropMoment) {
    // Clears a bottle left from a run whose slide out was cut short.
    removeBottle();
    if (pot_) {
        pot_->setVisible(true);
    }
    // Jumps back to the hidden position, so a call in the middle of another slide still starts
    // from outside.
    setX(restX_);
    slideTo(restX_ - width(), [this, showInkDropMoment] {
        if (!showInkDropMoment) {
            moveRightAnimation();
            return;
        }
        // Set before the post as well, because onResumeInkAnimation ignores an event that comes
        // while this is false.
        waitingForTutorial_ = true;
        auto& tutorial = vess::managers::TutorialStatus::get();
        // Listening before the post: a tutorial that answers at once is not missed.
        resume_ = tutorial.bus().addEventListener(std::string(vess::events::TutorialEvent::RESUME_INK_ANIMATION),
                                            [this](platform::Event&) { onResumeInkAnimation(); });
        tutorial.bus().dispatchEvent(vess::events::TutorialEvent(std::string("ink_drop")));
    });
}

void HogInkPot::onResumeInkAnimation() {
    // Drops the subscription first, so one post is answered by one resume.
    resume_ = platform::ScopedListener();
    if (!waitingForTutorial_ || isDisposed()) {
        return;
    }
    moveRightAnimation();
    auto& scenes = vess::HOG::managers::HogManager::instance();
    if (auto* loot = scenes.lootRewardController()) {
        loot->inkDropMoment(false);
    }
    if (auto* input = scenes.scenePlay().inputHandler()) {
        input->tutorialMode(false);
    }
}

void HogInkPot::moveRightAnimation() {
    waitingForTutorial_ = false;
    // The bottle rides out with the pot and is removed only when the slide has ended.
    slideTo(restX_, [this] {
        removeBottle();
        if (pot_) {
            pot_->setVisible(false);
        }
    });
}

void HogInkPot::slideTo(double targetX, std::function<void()> done) {
    // The slide being replaced never runs its done step, since slide_ no longer matches it.
    stopSlide();
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), SLIDE_SECONDS,
                                                        platform::gpu::Transitions::LINEAR);
    tween->animate(
        "x", [this] { return x(); }, [this](double v) { setX(v); }, targetX);
    // Captures the raw pointer only to compare it; a shared one would make the tween own itself.
    tween->setOnComplete([this, raw = tween.get(), done = std::move(done)] {
        if (slide_.get() == raw) {
            // Cleared before done, which may start the next slide and store it in slide_; clearing
            // afterwards would lose that one.
            slide_.reset();
            done();
        }
    });
    slide_ = tween;
    vess::ui::ToolkitJuggler::instance().add(std::move(tween));
}

void HogInkPot::stopSlide() {
    if (slide_) {
        slide_->stop();
        slide_.reset();
    }
}

void HogInkPot::dispose() {
    // The listener and the tween both capture a plain this, so they must go before the base class
    // is disposed.
    resume_ = platform::ScopedListener();
    stopSlide();
    UIComponentSprite::dispose();
}

} // namespace vess::HOG::ui::hud
