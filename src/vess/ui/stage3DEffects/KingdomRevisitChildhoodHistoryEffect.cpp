/*
 * Loading comes first, then the show, then an end that a quest event brings. create listens for
 * stage resizes and starts the load; the art's arrival builds the background, hides the HUD, loops
 * the clips and runs the callback last. layout serves both the arrival and later resizes.
 * hudHidden_ carries from the arrival to onDialogueEnded whether there is a HUD to bring back.
 */
#include "vess/ui/stage3DEffects/KingdomRevisitChildhoodHistoryEffect.h"

#include <utility>

#include "assets/data/AssetClip.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::ui::stage3DEffects {

namespace {
std::shared_ptr<huds::WorldHudUISprite> hudSprite() {
    const auto hud = huds::WorldHUD::isInstantiated() ? huds::WorldHUD::instance() : nullptr;
    return hud ? hud->worldHudSprite() : nullptr;
}
} // namespace

std::shared_ptr<KingdomRevisitChildhoodHistoryEffect>
KingdomRevisitChildhoodHistoryEffect::create(Callback callback) {
    auto effect = std::make_shared<KingdomRevisitChildhoodHistoryEffect>();
    effect->callback_ = std::move(callback);
    if (auto* stage = r51core::device::StageReference::stage()) {
        effect->resized_ = stage->addEventListener(
            platform::Event::RESIZE,
            [layout = effect->guarded([e = effect.get()] { e->layout(); })](platform::Event&) { layout(); });
    }
    effect->begin(FOLDER);
    return effect;
}

void KingdomRevisitChildhoodHistoryEffect::onArtArrived() {
    quad_ = std::make_shared<platform::gpu::Quad>(1, 1, 0x000000);
    quad_->setAlpha(1);
    quad_->setTouchable(false);
    // Index 0 puts the quad beneath the art, which artArrived has already added to the container.
    container_->addChildAt(quad_, 0);
    layout();
    showOnTransitionLayer();
    if (const auto hud = hudSprite()) {
        hud->hide(true);
        hudHidden_ = true;
    }
    forEachClip(true);
    // Registered before the callback runs, so that a dialogue ending within the callback still
    // closes the picture.
    dialogueEnded_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::QuestEvent::QUEST_DIALOGUE_ENDED,
        [end = guarded([this] { onDialogueEnded(); })](platform::Event&) { end(); });
    // The dialogue goes on in front of the picture.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) {
        callback();
    }
}

void KingdomRevisitChildhoodHistoryEffect::layout() {
    // The resize listener exists from create on, so a resize can come before the art, while quad_
    // is still null.
    if (!container_ || !quad_) {
        return;
    }
    const double f = contentScale();
    // Centres the art at its scaled size: with a stage 2048 wide and a factor of 1, x is (2048 -
    // 1136) / 2 = 456.
    const double x = (stageWidth() - WIDTH_OF_ANIMATION * f) / 2;
    const double y = (stageHeight() - HEIGHT_OF_ANIMATION * f) / 2;
    container_->setX(x);
    container_->setY(y);
    quad_->setWidth(stageWidth() * f);
    quad_->setHeight(stageHeight() * f);
    // The quad is a child of the container, so the negated offset brings its corner back to the
    // stage origin: 456 - 456 = 0.
    quad_->setX(-x);
    quad_->setY(-y);
}

void KingdomRevisitChildhoodHistoryEffect::forEachClip(bool play) {
    auto animation =
        root_ && root_->numChildren() > 0
            ? std::dynamic_pointer_cast<platform::gpu::DisplayObjectContainer>(root_->getChildAt(0))
            : nullptr;
    if (!animation) {
        return;
    }
    for (int i = 0; i < animation->numChildren(); ++i) {
        // Only direct children of the root's first child are driven; a child that is no AssetClip
        // is passed over.
        if (auto clip = std::dynamic_pointer_cast<assets::data::AssetClip>(animation->getChildAt(i))) {
            clip->stop();
            if (play) {
                clip->play(true, true);
            }
        }
    }
}

void KingdomRevisitChildhoodHistoryEffect::onDialogueEnded() {
    dialogueEnded_ = platform::ScopedListener();
    forEachClip(false);
    if (root_ && container_) {
        container_->removeChild(root_.get());
    }
    if (quad_) {
        quad_->setVisible(false);
        if (quad_->parent() != nullptr) {
            quad_->parent()->removeChild(quad_.get());
        }
        quad_.reset();
    }
    if (const auto hud = hudSprite(); hud && hudHidden_) {
        hud->show(true);
    }
    hudHidden_ = false;
    resized_ = platform::ScopedListener();
    dispose();
}

void KingdomRevisitChildhoodHistoryEffect::onArtFailed() {
    korvex::KorvexHub::log().warn("KingdomRevisitChildhoodHistoryEffect",
                                  "the story picture did not load: %s", FOLDER);
    // Taken before dispose, which clears callback_. The HUD needs no restoring here, as it is
    // hidden only once the art has arrived.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    dispose();
    if (callback) {
        callback();
    }
}

void KingdomRevisitChildhoodHistoryEffect::dispose() {
    if (isDisposed()) {
        return;
    }
    dialogueEnded_ = platform::ScopedListener();
    resized_ = platform::ScopedListener();
    callback_ = nullptr;
    OneShotEffect::dispose();
    quad_.reset();
}

} // namespace vess::ui::stage3DEffects
