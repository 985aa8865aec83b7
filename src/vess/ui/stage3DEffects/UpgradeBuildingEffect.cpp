/*
 * Plays an upgrade burst once two separate arrivals are both in: the clip's art and the ready
 * event of an ink character. Making the effect takes the hold on the quest dialogues and sets both
 * loads going; each arrival tries to start the show, and the later one succeeds. The clip's end
 * gives the quest flow back, disposes the effect and calls the close callback last. Failed art
 * takes the same exit without playing.
 */
#include "vess/ui/stage3DEffects/UpgradeBuildingEffect.h"

#include "assets/data/AssetClip.h"
#include "platform/gpu/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/stage3DEffects/CraftInklingAnimation.h"

namespace vess::ui::stage3DEffects {

namespace {
// The quest flow the effect holds while it plays; there is none outside the quest manager's life.
void holdQuestDialogues() {
    if (auto* flow = quests::managers::QuestManager::instance().questFlowUIController()) {
        flow->holdQuestDialogues();
    }
}
void callNextFunction() {
    if (auto* flow = quests::managers::QuestManager::instance().questFlowUIController()) {
        flow->callNextFunction();
    }
}
} // namespace

std::shared_ptr<UpgradeBuildingEffect> UpgradeBuildingEffect::create(std::function<void()> onClose) {
    auto effect = std::make_shared<UpgradeBuildingEffect>();
    effect->onClose_ = std::move(onClose);
    effect->start(FOLDER);
    return effect;
}

void UpgradeBuildingEffect::start(const char* folder) {
    holdQuestDialogues();
    holding_ = true;
    // Any ink character's readiness counts as this one's: the event names none.
    auto ready = guarded([this] {
        inkIn_ = true;
        inkReady_ = platform::ScopedListener();
        tryStart();
    });
    // The listener is in place before the ink character is made, so a ready event sent during its
    // creation is not missed.
    inkReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        CraftInklingAnimation::EVENT_CRAFT_INKLING_READY, [ready](platform::Event&) { ready(); });
    ink_ = CraftInklingAnimation::create();
    begin(folder);
}

void UpgradeBuildingEffect::onArtArrived() {
    artIn_ = true;
    tryStart();
}

void UpgradeBuildingEffect::tryStart() {
    if (!artIn_ || !inkIn_ || started_ || isDisposed()) {
        return;
    }
    started_ = true;
    container_->setX(stageWidth() / 2);
    container_->setY(stageHeight() / 2);
    showOnTransitionLayer();
    if (clip_) {
        clip_->stop();
    }
    playClipOnce([this] { finish(); });
    if (ink_) {
        ink_->startInklingAnimation();
    }
}

void UpgradeBuildingEffect::releaseQuestFlow() {
    // The flag keeps the release single: finish() comes here and then dispose() does again, while
    // a disposal before the clip's end still gives the dialogues back.
    if (holding_) {
        holding_ = false;
        callNextFunction();
    }
}

void UpgradeBuildingEffect::finish() {
    if (root_ && container_) {
        container_->removeChild(root_.get());
    }
    releaseQuestFlow();
    // Taken out first because dispose() clears onClose_; called last, it finds the effect
    // disposed.
    auto onClose = std::move(onClose_);
    dispose();
    if (onClose) {
        onClose();
    }
}

void UpgradeBuildingEffect::onArtFailed() {
    // Nothing to play: the ink character goes (and with it the blocker), the flow goes on.
    if (ink_) {
        ink_->dispose();
    }
    finish();
}

void UpgradeBuildingEffect::dispose() {
    if (isDisposed()) {
        return;
    }
    inkReady_ = platform::ScopedListener();
    releaseQuestFlow();
    onClose_ = nullptr;
    OneShotEffect::dispose();
    ink_.reset();
}

} // namespace vess::ui::stage3DEffects
