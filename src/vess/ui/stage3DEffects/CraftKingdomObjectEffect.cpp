/*
 * Chains a crafted item's burst, growth and flight into the HUD through callbacks. create() builds
 * the image and the ink character and begins the load, and tryStart() waits until both the bundle
 * and the character are in. From there the clip's end leads to onBurstComplete(), a main-loop
 * timer to fly() and the flight tween's end to arrived(). The end and a failed load share one
 * order: release the quest flow, dispose, then announce. dispose() can come at any stage, so it
 * takes back whatever listener, timer, tweens and holder exist by then.
 */
#include "vess/ui/stage3DEffects/CraftKingdomObjectEffect.h"

#include <cmath>

#include "assets/data/AssetClip.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/Tween.h"
#include "r51core/debug/ConsoleConstants.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/components/hud/core/CraftButton.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/stage3DEffects/CraftInklingAnimation.h"
#include "vess/ui/stage3DEffects/SceneUnlockGlowAnimation.h"
#include "vess/viz/VIZManager.h"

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

// The HUD's menu, whose craft button the item lands in; none while there is no HUD (the item then
// lands in the stage centre).
components::hud::MenuComponent* hudMenu() {
    // isInstantiated() is asked first, so instance() is not called while there is no HUD. The
    // pointer returned is borrowed from the HUD's sprite: callers use it at once and do not keep
    // it.
    const auto hud = huds::WorldHUD::isInstantiated() ? huds::WorldHUD::instance() : nullptr;
    const auto& sprite = hud ? hud->worldHudSprite() : nullptr;
    return sprite && sprite->menuComponent() ? sprite->menuComponent().get() : nullptr;
}
} // namespace

std::shared_ptr<CraftKingdomObjectEffect>
CraftKingdomObjectEffect::create(const std::shared_ptr<platform::BitmapData>& itemImage,
                                 const std::string& specialForm) {
    auto effect = std::make_shared<CraftKingdomObjectEffect>();
    effect->folder_ = specialForm == "lantern" ? LANTERN_FOLDER : FOLDER;
    // The closure takes a raw pointer because the effect itself owns the listener: a shared
    // pointer in there would keep the effect alive for as long as it listens. It drops the
    // listener on the first event.
    auto ready = effect->guarded([raw = effect.get()] {
        raw->inkIn_ = true;
        raw->inkReady_ = platform::ScopedListener();
        raw->tryStart();
    });
    // Listening starts before the character is made, so a ready event sent during its making is
    // not missed.
    effect->inkReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        CraftInklingAnimation::EVENT_CRAFT_INKLING_READY, [ready](platform::Event&) { ready(); });
    effect->ink_ = CraftInklingAnimation::create();
    std::shared_ptr<platform::gpu::Texture> texture;
    if (itemImage && itemImage->width() > 0 && itemImage->height() > 0) {
        texture = platform::gpu::Texture::fromBitmapData(*itemImage, true);
    }
    if (!texture) {
        viz::VIZManager::instance().logEntry(NULL_IMAGE_LOG,
                                             r51core::debug::ConsoleConstants::LOG_MESSAGE_ERROR);
        const int side = static_cast<int>(std::floor(30 * uiScaleFactor()));
        std::vector<std::uint32_t> clear(static_cast<std::size_t>(side * side), 0);
        texture = platform::gpu::Texture::fromPixels(side, side, clear.data());
    }
    effect->image_ = std::make_shared<platform::gpu::Image>(texture);
    effect->image_->setSmoothing(platform::gpu::TextureSmoothing::Trilinear);
    holdQuestDialogues();
    // Marks that one release is owed; releaseQuestFlow() clears it.
    effect->holding_ = true;
    // Comes last, so the image, the character and the hold are already in place should the art
    // callbacks run within this call.
    effect->begin(effect->folder_);
    return effect;
}

void CraftKingdomObjectEffect::onArtArrived() {
    artIn_ = true;
    tryStart();
}

void CraftKingdomObjectEffect::tryStart() {
    // The art and the ready event may come in either order. The first to come finds the other flag
    // still false and returns, the second starts the timeline, and started_ keeps it from starting
    // twice.
    if (!artIn_ || !inkIn_ || started_ || isDisposed()) {
        return;
    }
    started_ = true;
    container_->setX(stageWidth() / 2);
    container_->setY(stageHeight() / 2);
    showOnTransitionLayer();
    playClipOnce([this] { onBurstComplete(); });
    if (ink_) {
        ink_->startInklingAnimation();
    }
}

void CraftKingdomObjectEffect::onBurstComplete() {
    if (clip_) {
        clip_->stop(); // it stays on its last frame
    }
    // With a content scale of 2 and a UI scale of 1 the image is drawn at 1; with both at 1 it is
    // drawn at 0.5.
    const double scale = 0.5 * contentScale() / uiScaleFactor();
    image_->setScaleX(scale);
    image_->setScaleY(scale);
    holder_ = std::make_shared<platform::gpu::Sprite>();
    holder_->addChild(image_);
    holder_->setX(stageWidth() / 2);
    holder_->setY(stageHeight() / 2);
    // On top of every layer: the container's stage, else the transition layer's owner.
    if (auto* stage = container_ ? container_->stage() : nullptr) {
        stage->addChild(holder_);
    } else if (container_ && container_->parent() != nullptr) {
        container_->parent()->addChild(holder_);
    }
    static_cast<void>(SceneUnlockGlowAnimation::create(holder_->x() + holder_->width() / 2,
                                                       holder_->y() + holder_->height() / 2));
    // Doubles about its centre.
    const double w = holder_->width();
    // Both sizes are read before the tween runs, so they are those of the item before it doubles.
    const double h = holder_->height();
    holderTween_ =
        std::make_shared<platform::gpu::Tween>(holder_, GROW_TIME, platform::gpu::Transitions::LINEAR);
    // Twice its width and height: its scale doubles.
    holderTween_->animate("scaleX", holder_->scaleX() * 2);
    holderTween_->animate("scaleY", holder_->scaleY() * 2);
    // Scaling works from the holder's origin, so the holder moves back by half the old size to
    // keep the centre still. At x 500 and width 100 the centre is 550; at the end x is 450 and the
    // width 200, and the centre is 550 again.
    holderTween_->animate("x", std::round(holder_->x() - w / 2));
    holderTween_->animate("y", std::round(holder_->y() - h / 2));
    ToolkitJuggler::instance().add(holderTween_);
    // The delay counts from the start of the growth, not its end: 2800 ms less the 800 ms of
    // growth leaves 2 s at full size. The callback zeroes the id so that dispose() does not cancel
    // a timer that has already fired.
    standTimer_ = platform::MainLoop::instance().callAfter(STAND_MS, guarded([this] {
                                                               standTimer_ = 0;
                                                               fly();
                                                           }));
}

void CraftKingdomObjectEffect::fly() {
    platform::Point destination(stageWidth() / 2, stageHeight() / 2);
    if (auto* menu = hudMenu()) {
        destination = menu->craftButtonCoordinates();
    }
    // The whole content scale: below 1 the item shrinks to nothing on its way.
    const double size = 50 * std::floor(contentScale());
    // The growth tween leaves the juggler before its pointer is replaced, because dispose() can
    // only remove the tween that holderTween_ still names.
    ToolkitJuggler::instance().remove(holderTween_.get());
    holderTween_ =
        std::make_shared<platform::gpu::Tween>(holder_, FLIGHT_TIME, platform::gpu::Transitions::LINEAR);
    holderTween_->moveAlongCurve(0.7 * stageWidth(), 0.4 * stageHeight(), destination.x, destination.y);
    // Its width and height go to `size`, whatever its scale now.
    const double unscaledW = holder_->scaleX() != 0 ? holder_->width() / holder_->scaleX() : 0;
    // Dividing by the current scale gives the natural size, from which the target scale follows. A
    // holder 200 wide at scale 2 is 100 by nature, so a size of 50 needs scale 0.5. A zero scale
    // or size gives a target of 0 instead of a division by zero.
    const double unscaledH = holder_->scaleY() != 0 ? holder_->height() / holder_->scaleY() : 0;
    holderTween_->animate("scaleX", unscaledW > 0 ? size / unscaledW : 0);
    holderTween_->animate("scaleY", unscaledH > 0 ? size / unscaledH : 0);
    // Only the item's tween carries the completion. The clip's tween lasts just as long and needs
    // none.
    holderTween_->setOnComplete(guarded([this] { arrived(); }));
    ToolkitJuggler::instance().add(holderTween_);
    if (clip_ && container_) {
        const double wholeScale = std::floor(contentScale());
        clipTween_ =
            std::make_shared<platform::gpu::Tween>(clip_, FLIGHT_TIME, platform::gpu::Transitions::LINEAR);
        clipTween_->moveAlongCurve(0.7 * stageWidth() - holder_->x() - container_->x(),
                                   0.4 * stageHeight() - holder_->y() - container_->y() - 30 * wholeScale,
                                   destination.x, destination.y);
        ToolkitJuggler::instance().add(clipTween_);
    }
}

void CraftKingdomObjectEffect::arrived() {
    platform::Point centre(stageWidth() / 2, stageHeight() / 2);
    if (auto* menu = hudMenu(); menu && menu->craftButton()) {
        centre = menu->craftButton()->centerOfButton();
    }
    static_cast<void>(SceneUnlockGlowAnimation::create(centre.x, centre.y));
    releaseQuestFlow();
    dispose();
    // Sent after disposal, so a listener that starts the next effect finds this one gone and the
    // quest flow released.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(EVENT_COMPLETE));
}

void CraftKingdomObjectEffect::onArtFailed() {
    if (ink_) {
        // dispose() only drops the pointer to the character, so it is disposed here by hand;
        // otherwise it could go on blocking input, which it does until its own disposal.
        ink_->dispose();
    }
    releaseQuestFlow();
    dispose();
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(EVENT_COMPLETE));
}

void CraftKingdomObjectEffect::releaseQuestFlow() {
    if (holding_) {
        // Cleared before the call, so a nested call, or the one dispose() makes after arrived(),
        // finds nothing left to release.
        holding_ = false;
        callNextFunction();
    }
}

void CraftKingdomObjectEffect::dispose() {
    if (isDisposed()) {
        return;
    }
    inkReady_ = platform::ScopedListener();
    if (standTimer_ != 0) {
        platform::MainLoop::instance().cancel(standTimer_);
        standTimer_ = 0;
    }
    for (auto* tween : {holderTween_.get(), clipTween_.get()}) {
        if (tween != nullptr) {
            ToolkitJuggler::instance().remove(tween);
        }
    }
    holderTween_.reset();
    clipTween_.reset();
    if (holder_ && holder_->parent() != nullptr) {
        holder_->parent()->removeChild(holder_.get());
    }
    holder_.reset();
    if (image_) {
        image_->dispose();
        image_.reset();
    }
    // Does nothing after a normal end or a failed load; it matters when the effect is disposed
    // from outside while it still holds the dialogues.
    releaseQuestFlow();
    OneShotEffect::dispose();
    ink_.reset();
}

} // namespace vess::ui::stage3DEffects
