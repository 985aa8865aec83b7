/*
 * Shows the lock on an island, shakes it once the player holds the material the island requires,
 * and plays its opening. The hint waits in turn for the inventory, the material and an empty popup
 * stage. The opening runs as a chain: load the material's picture, fly it from the craft button to
 * the lock, glow, shrink, open. Where a step lacks what it needs, the chain skips ahead to
 * openLock, so the caller's callback does not depend on the flight. The flying picture hangs on
 * the stage rather than on the overlay, so dispose has to remove it separately.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DIslandLockOverlay.h"

#include "assets/data/AssetClip.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "platform/gpu/events/Event.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/events/InventoryUpdateEvent.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/IslandGameplayController.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/components/hud/core/CraftButton.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/stage3DEffects/SceneUnlockGlowAnimation.h"
#include "vess/ui/stage3Doverlays/worldobjects/LockClips.h"
#include "vess/ui/stage3Doverlays/worldobjects/OverlayPictures.h"

namespace vess::ui::stage3Doverlays::worldobjects {

namespace {

double contentScale() {
    return r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
}

// Where the craft button's top-left corner stands on the stage; the stage's origin without a HUD.
platform::Point craftButtonCorner() {
    if (!huds::WorldHUD::isInstantiated()) {
        return {0, 0};
    }
    // Each link from the HUD down to the button may be missing, and a gap gives the stage's origin
    // as the starting point.
    const auto& sprite = huds::WorldHUD::instance()->worldHudSprite();
    const auto& menu = sprite ? sprite->menuComponent() : nullptr;
    const auto& button = menu ? menu->craftButton() : nullptr;
    if (!button) {
        return {0, 0};
    }
    // The button's drawing need not begin at its own origin: with bounds from (-20, -10), that is
    // the point converted to stage coordinates.
    const auto bounds = button->getBounds(button.get());
    return button->localToGlobal(platform::Point{bounds.x, bounds.y});
}

// A display-list sprite's tween on the tweening facility.
std::shared_ptr<platform::gpu::Tween> tweenOf(platform::Sprite* s, double time, double x, double y,
                                              double scale) {
    // The tween's functions hold the bare pointer, so the sprite must stay alive until the tween
    // ends or is removed. dispose relies on this order.
    auto t = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(s), time);
    t->animate(
        "x", [s] { return s->x(); }, [s](double v) { s->setX(v); }, x);
    t->animate(
        "y", [s] { return s->y(); }, [s](double v) { s->setY(v); }, y);
    t->animate(
        "scaleX", [s] { return s->scaleX(); }, [s](double v) { s->setScaleX(v); }, scale);
    t->animate(
        "scaleY", [s] { return s->scaleY(); }, [s](double v) { s->setScaleY(v); }, scale);
    return t;
}

} // namespace

Stage3DIslandLockOverlay::Stage3DIslandLockOverlay(ConstructionKey key, entities::WorldObjectEntity* owner)
    : Stage3DBaseWorldObjectOverlay(key, owner) {
    const auto& symbol = datatypes::VessAssetDescriptorEnum::LOCK_BIG_ASSET;
    requestSymbol(symbol.symbol, symbol.path);
    // Arms onStage for a single check.
    checkArranged_ = true;
}

void Stage3DIslandLockOverlay::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Stage3DIslandLockOverlay::moveBy(double dx, double dy) {
    setX(x() + dx);
    setY(y() + dy);
}

void Stage3DIslandLockOverlay::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    Stage3DBaseWorldObjectOverlay::renderObject(rootRecord);
    if (isDisposed() || !rootObj()) {
        return;
    }
    // Without a clip, container_ stays null too, and playAnimation then opens the lock without a
    // flight.
    clip_ = LockClips::clipOf(rootObj());
    if (!clip_) {
        return;
    }
    const double c = contentScale();
    // At a scale of 2 the clip is held at (-150, -200).
    container_ = LockClips::holdClip(*this, clip_, -75 * c, -100 * c);
    // The hint may have been given before the symbol arrived; the shake it asked for starts now.
    if (shaking_) {
        clip_->gotoFrameAndPlay(LockClips::SHAKE, true, true);
    }
}

// --- the hint --------------------------------------------------------------------------------

std::shared_ptr<backend::VO::MaterialTypeVO> Stage3DIslandLockOverlay::requirement() const {
    // The result is null without an owner, with another kind of controller, for an unknown island
    // and for an island that requires nothing. Callers treat these cases alike.
    const auto* controller = owner() != nullptr
                                 ? dynamic_cast<fsm::gameplaycontrollers::IslandGameplayController*>(
                                       owner()->gameplayController().get())
                                 : nullptr;
    if (controller == nullptr) {
        return nullptr;
    }
    const auto island =
        managers::islands::UserIslandManager::instance().getIslandInfo(controller->islandKey());
    return island ? island->requirement : nullptr;
}

std::string Stage3DIslandLockOverlay::requirementKey() const {
    const auto material = requirement();
    return material ? backend::VO::textOf(material->key) : std::string();
}

void Stage3DIslandLockOverlay::onStage() {
    if (!checkArranged_) {
        return;
    }
    // The hint is looked for once, from the first time the lock is on screen.
    checkArranged_ = false;
    // The stock can be checked only after the inventory has loaded; otherwise the check waits for
    // its arrival.
    if (managers::UserInventoryManager::instance().isInited()) {
        checkRequirement();
        return;
    }
    inventoryReceived_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        managers::UserInventoryManager::INVENTORY_DATA_RECEIVED, [this](platform::Event&) {
            // Moved into a local so the listener fires once, yet lives until this callback has
            // finished.
            auto self = std::move(inventoryReceived_);
            checkRequirement();
        });
}

void Stage3DIslandLockOverlay::checkRequirement() {
    // Reached from onStage and again from inventory updates, so it must do nothing once the hint
    // has started or the lock is opening.
    if (hintStarted_ || opening_) {
        return;
    }
    const std::string key = requirementKey();
    if (!key.empty() && managers::UserInventoryManager::instance().getMaterialCountInInventory(key) > 0) {
        hintStarted_ = true;
        inventoryUpdate_ = platform::ScopedListener();
        // With even one popup staged, the shake is put off until the popup stage is fully cleared.
        // playAnimation cancels this wait.
        if (r51core::popups::PopupManager::instance().numStaged() > 0) {
            stageCleared_ = r51core::managers::GlobalEventManager::instance().addEventListener(
                r51core::popups::PopupManager::STAGE_FULLY_CLEARED, [this](platform::Event&) {
                    auto self = std::move(stageCleared_);
                    hint();
                });
        } else {
            hint();
        }
        return;
    }
    // Each update can lead back here while the material is still lacking; the check keeps a single
    // listener.
    if (!inventoryUpdate_.active()) {
        inventoryUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            events::InventoryUpdateEvent::INVENTORY_UPDATE, [this](platform::Event& e) {
                const auto* update = dynamic_cast<const events::InventoryUpdateEvent*>(&e);
                // The key is looked up again for each update, so a changed requirement is
                // followed. Updates for other items are ignored.
                if (update != nullptr && update->inventoryItemTypeKey == requirementKey()) {
                    checkRequirement();
                }
            });
    }
}

void Stage3DIslandLockOverlay::hint() {
    if (opening_) {
        return;
    }
    // Set before the clip is checked, so that renderObject can start the shake if the clip comes
    // later.
    shaking_ = true;
    if (!clip_) {
        LockClips::logMissingClip(rootObj() != nullptr);
        return;
    }
    clip_->gotoFrameAndPlay(LockClips::SHAKE, true, true);
}

// --- the opening -----------------------------------------------------------------------------

void Stage3DIslandLockOverlay::playAnimation(std::function<void()> onComplete) {
    animationActive_ = true;
    // Set before anything else can run, as it blocks both hint and checkRequirement during the
    // opening.
    opening_ = true;
    onUnlocked_ = std::move(onComplete);
    stageCleared_ = platform::ScopedListener();
    const auto material = requirement();
    // The flight needs a material to picture and a container to give its size and target; without
    // either the lock opens straight away.
    if (!material || !container_) {
        openLock();
        return;
    }
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    auto picture = std::make_shared<platform::Sprite>();
    // The container's width and height are passed as the picture's box. The callback keeps the
    // sprite alive during the load but holds the overlay weakly, so the overlay may go first.
    OverlayPictures::loadInto(
        material->imagePath(), picture, container_->width(), container_->height(),
        [weak, picture](double pictureHeight) {
            auto self = std::static_pointer_cast<Stage3DIslandLockOverlay>(weak.lock());
            if (!self || self->isDisposed()) {
                return;
            }
            self->flyItem(picture, pictureHeight);
        },
        [weak] {
            // No picture (none, refused or failed): the lock opens without the flight.
            if (auto self = std::static_pointer_cast<Stage3DIslandLockOverlay>(weak.lock());
                self && !self->isDisposed()) {
                self->openLock();
            }
        });
}

void Stage3DIslandLockOverlay::flyItem(const std::shared_ptr<platform::Sprite>& picture, double h) {
    auto* stage = r51core::device::StageReference::stage();
    if (stage == nullptr) {
        openLock();
        return;
    }
    holder_ = std::make_shared<platform::Sprite>();
    // The picture crosses the whole stage, so it must not take clicks meant for what lies under
    // it.
    holder_->setMouseEnabled(false);
    holder_->setMouseChildren(false);
    holder_->addChild(picture);
    const auto corner = craftButtonCorner();
    holder_->setX(corner.x);
    holder_->setY(corner.y);
    holder_->setScaleX(HOLDER_START_SCALE);
    holder_->setScaleY(HOLDER_START_SCALE);
    stage->addChild(holder_);
    // Worked out once, before the flight, so a lock that moves meanwhile is not followed. With the
    // container at y -100 and a picture 50 high, the point is at y -80 in the overlay.
    const auto target = localToGlobal(platform::Point{container_->x(), container_->y() + 0.4 * h});
    auto& juggler = ToolkitJuggler::instance();
    auto* holder = holder_.get();
    // The timing forms one sequence: a 1 second wait, a 0.5 second flight ending at 1.5, then a
    // 0.2 second drop ending at 1.7. The second delay equals the first tween's delay plus its
    // time, so the two must change together. For a picture 50 high the drop is 5 units.
    auto first = tweenOf(holder, 0.5, target.x, target.y, 1);
    first->setDelay(1);
    auto second = tweenOf(holder, 0.2, target.x, target.y + 0.1 * h, 1);
    second->setDelay(1.5);
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    second->setOnComplete([weak] {
        if (auto self = std::static_pointer_cast<Stage3DIslandLockOverlay>(weak.lock());
            self && !self->isDisposed()) {
            self->glow();
        }
    });
    // Two tweens on one target: the second takes over only when it starts.
    juggler.add(std::move(first));
    juggler.add(std::move(second));
}

void Stage3DIslandLockOverlay::glow() {
    // A missing holder still leads to openLock, so the caller's callback is not lost.
    if (!holder_) {
        openLock();
        return;
    }
    const auto b = holder_->getBounds(nullptr);
    // The next glow's end, whoever's: the event carries no identity.
    glowEnded_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        stage3DEffects::SceneUnlockGlowAnimation::EVENT_ANIMATION_COMPLETE, [this](platform::Event&) {
            // Taken out of the member first, so the ends of later glows do not start the shrinking
            // again.
            auto self = std::move(glowEnded_);
            shrinkIntoLock();
        });
    (void)stage3DEffects::SceneUnlockGlowAnimation::create(b.x + b.width / 2, b.y + b.height / 2);
}

void Stage3DIslandLockOverlay::shrinkIntoLock() {
    if (!holder_) {
        openLock();
        return;
    }
    const auto b = holder_->getBounds(nullptr);
    auto* holder = holder_.get();
    // The holder moves to the centre of its bounds as it shrinks: 100 wide at full scale, it ends
    // 5 wide. The target is read before the tween starts, because the bounds change with the
    // scale.
    auto shrink = tweenOf(holder, 0.2, b.x + b.width / 2, b.y + b.height / 2, 0.05);
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    shrink->setOnComplete([weak] {
        auto self = std::static_pointer_cast<Stage3DIslandLockOverlay>(weak.lock());
        if (!self || self->isDisposed()) {
            return;
        }
        // The picture leaves the stage before the lock opens, and an empty holder_ tells dispose
        // there is nothing left to remove.
        if (self->holder_ && self->holder_->parent() != nullptr) {
            self->holder_->parent()->removeChild(self->holder_.get());
        }
        self->holder_.reset();
        self->openLock();
    });
    ToolkitJuggler::instance().add(std::move(shrink));
}

void Stage3DIslandLockOverlay::openLock() {
    // The requirement no longer matters from here on, whichever path led to the opening.
    inventoryUpdate_ = platform::ScopedListener();
    LockClips::open(clip_, clipComplete_, [this] {
        if (clip_) {
            clip_->stop();
        }
        // Moved out and cleared before the call, so it runs at most once even if the callback
        // leads back into this overlay.
        auto done = std::move(onUnlocked_);
        onUnlocked_ = nullptr;
        if (done) {
            done();
        }
        // The callback may have disposed this overlay, so its state is checked again before going
        // on.
        if (!isDisposed()) {
            performPostAnimationCompleteActions();
        }
    });
}

void Stage3DIslandLockOverlay::dispose() {
    if (isDisposed()) {
        return;
    }
    // These listeners' callbacks hold a bare pointer to the overlay, so they are dropped before
    // anything they use is released.
    inventoryReceived_ = platform::ScopedListener();
    inventoryUpdate_ = platform::ScopedListener();
    stageCleared_ = platform::ScopedListener();
    glowEnded_ = platform::ScopedListener();
    clipComplete_ = platform::ScopedListener();
    // An opening cut short by disposal does not report completion to the caller.
    onUnlocked_ = nullptr;
    if (holder_) {
        // The tweens write to the holder through a bare pointer, so they must be gone before the
        // last reference is released.
        ToolkitJuggler::instance().removeTweens(holder_.get());
        if (holder_->parent() != nullptr) {
            holder_->parent()->removeChild(holder_.get());
        }
        holder_.reset();
    }
    if (clip_) {
        clip_->stop();
    }
    clip_.reset();
    container_.reset();
    Stage3DBaseWorldObjectOverlay::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
