/*
 * Shows a badge with a crafted item's picture over a world object and, on request, plays the
 * sequence that unlocks a scene. The badge waits for its symbol, its picture and, if announced,
 * the inking effect. playDropAnimation then flies the item over the map to a point on the HUD,
 * where it glows and shrinks, and a scene tile grows there, plays its own animation and shrinks
 * away. Each step starts the next from a tween's end or an event, with flags recording what has
 * finished; endSequence resets them and reports completion.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSceneUnlockReadyOverlay.h"

#include <algorithm>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/common/GpuAppSize.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/screens/WorldScreen.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/stage3DEffects/SceneUnlockGlowAnimation.h"
#include "vess/ui/tiles/SceneUnlockedTile.h"

namespace vess::ui::stage3Doverlays::worldobjects {

namespace {

r51core::managers::GlobalEventManager& bus() {
    return r51core::managers::GlobalEventManager::instance();
}

void send(const char* type) {
    bus().dispatchEvent(platform::Event(type));
}

// A linear tween of `target`'s x, y and scale (a display-list or GPU object, through the setters).
template <class T>
std::shared_ptr<platform::gpu::Tween> moveTween(const std::shared_ptr<T>& target, double time, double x,
                                                double y, double scale) {
    // The closures hold the target weakly, so a running tween does not keep it alive; once it is
    // gone the setters do nothing.
    std::weak_ptr<T> weak = target;
    // The target's address is the tween's identity: removePicture passes the same address to
    // removeTweens to stop it.
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(target.get()), time,
                                                        platform::gpu::Transitions::LINEAR);
    tween->animate(
        "x",
        [weak] {
            auto t = weak.lock();
            return t ? t->x() : 0.0;
        },
        [weak](double v) {
            if (auto t = weak.lock()) {
                t->setX(v);
            }
        },
        x);
    tween->animate(
        "y",
        [weak] {
            auto t = weak.lock();
            return t ? t->y() : 0.0;
        },
        [weak](double v) {
            if (auto t = weak.lock()) {
                t->setY(v);
            }
        },
        y);
    // One value drives both axes. The start is read from scaleX alone, so a target with unequal
    // scales would jump to equal ones.
    tween->animate(
        "scale",
        [weak] {
            auto t = weak.lock();
            return t ? t->scaleX() : 1.0;
        },
        [weak](double v) {
            if (auto t = weak.lock()) {
                t->setScaleX(v);
                t->setScaleY(v);
            }
        },
        scale);
    return tween;
}

} // namespace

// Only the symbol is requested here. The clip, the container and the tile are made in
// renderObject, so calls that come earlier merely store their data.
Stage3DSceneUnlockReadyOverlay::Stage3DSceneUnlockReadyOverlay(ConstructionKey key,
                                                               entities::WorldObjectEntity* owner)
    : Stage3DBaseWorldObjectOverlay(key, owner) {
    requestSymbol(SYMBOL, datatypes::VessAssetDescriptorEnum::OVERLAY_1_ASSETS);
}

void Stage3DSceneUnlockReadyOverlay::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    Stage3DBaseWorldObjectOverlay::renderObject(rootRecord);
    if (isDisposed() || !rootObj()) {
        return;
    }
    // Without a clip neither badge nor tile exists. The drop sequence copes with that: it counts
    // the scene picture as loaded and ends at the point where the tile would show.
    clip_ = std::dynamic_pointer_cast<assets::data::AssetClip>(rootObj());
    if (!clip_) {
        platform::trace("Stage3DSceneUnlockReadyOverlay: the symbol is not a clip; no badge is shown");
        return;
    }
    clip_->stop();
    tile_ = r51core::assets::WaitingForAssetsSprite::create<SceneUnlockedTile>();
    // A scene given before the symbol came is the tile's now.
    tile_->setSceneData(scene_);
    container_ = std::make_shared<platform::gpu::Sprite>();
    // The clip moves from its present parent into a container of its own, so that the centring
    // offset can be put on the container while the clip keeps its own position.
    if (auto* parent = clip_->parent()) {
        parent->removeChild(clip_.get());
    }
    container_->addChild(clip_);
    // A clip at x 10 that is 80 wide gives -10 - 40 = -50; its left edge then lies at -40 and its
    // middle at 0. The vertical axis works alike.
    container_->setX(-clip_->x() - clip_->width() / 2);
    container_->setY(-clip_->y() - clip_->height() / 2);
    addChild(container_);
    // Stays hidden until playAnimation finds everything ready.
    clip_->setVisible(false);
    // A picture given before the symbol could not be placed then, so it is placed now.
    placeItemImage();
    // A badge asked for before its symbol came shows now.
    if (playRequested_) {
        playAnimation();
    }
}

// The scene is kept even when there is a tile to pass it to, because renderObject hands scene_ to
// the tile it makes.
void Stage3DSceneUnlockReadyOverlay::setSceneData(std::shared_ptr<backend::VO::SceneVO> scene) {
    scene_ = std::move(scene);
    if (tile_) {
        tile_->setSceneData(scene_);
    }
}

void Stage3DSceneUnlockReadyOverlay::setCraftTileImage(std::shared_ptr<platform::BitmapData> image) {
    removeItemImage();
    itemPictureData_ = std::move(image);
    // The same pixels are wrapped twice: as a display-list bitmap, which dropEnd shows on the HUD
    // layer, and as a GPU image, which sits in the badge and flies over the map.
    itemPicture_ =
        itemPictureData_ ? std::make_shared<platform::Bitmap>(itemPictureData_, "auto", true) : nullptr;
    if (itemPictureData_) {
        if (auto texture = platform::gpu::Texture::fromBitmapData(*itemPictureData_, true)) {
            itemImage_ = std::make_shared<platform::gpu::Image>(texture);
        }
    }
    placeItemImage();
    // With no picture the badge shows empty.
    pictureReady_ = true;
}

// Called both when the picture is set and when the symbol arrives; whichever comes second does the
// work. An image that already has a parent is left alone, so one in the badge or in flight is not
// moved.
void Stage3DSceneUnlockReadyOverlay::placeItemImage() {
    if (!itemImage_ || !clip_ || itemImage_->parent() != nullptr) {
        return;
    }
    // iconHolder is searched for inside the badge child, not in the whole clip.
    auto badge = getChildForName("badge", true, clip_.get());
    auto holderObject =
        badge ? getChildForName("iconHolder", true,
                                dynamic_cast<platform::gpu::DisplayObjectContainer*>(badge.get()))
              : nullptr;
    auto* holder = dynamic_cast<platform::gpu::DisplayObjectContainer*>(holderObject.get());
    if (holder == nullptr) {
        platform::trace("Stage3DSceneUnlockReadyOverlay: the badge has no iconHolder; the item is not shown");
        return;
    }
    // The holder's size in its own coordinates, which is what the image, as its child, is measured
    // against; a zero scale counts as 1.
    const double hw = holderObject->width() / (holderObject->scaleX() != 0 ? holderObject->scaleX() : 1);
    const double hh = holderObject->height() / (holderObject->scaleY() != 0 ? holderObject->scaleY() : 1);
    const double iw = itemImage_->width();
    const double ih = itemImage_->height();
    double scale = 1;
    if (iw > 0 && ih > 0) {
        // The smaller ratio makes the whole picture fit. A holder of 60 x 60 and a picture of 80 x
        // 120 give min(0.75, 0.5) = 0.5, so it shows at 40 x 60 and its x becomes (60 - 40) / 2 =
        // 10.
        scale = std::min(hw / iw, hh / ih);
        itemImage_->setScaleX(scale);
        itemImage_->setScaleY(scale);
    }
    // The scaled width from the scale itself: the image's measured size follows its new scale only
    // once it is measured again, and the old one put the picture beside the badge.
    itemImage_->setX((hw - iw * scale) / 2);
    holder->addChild(itemImage_);
}

// Passing true makes the badge wait for the effect's end. Passing false changes nothing and does
// not cancel a wait already begun.
void Stage3DSceneUnlockReadyOverlay::setIsShowingInkingAnimation(bool showing) {
    if (!showing) {
        return;
    }
    inkingWaitNeeded_ = true;
    inkingDone_ = bus().addEventListener(KINGDOM_OBJECT_EFFECT_COMPLETE, [this](platform::Event&) {
        // Moving the subscription into a local makes this a one-time handler: it lasts until the
        // handler returns and is then released.
        auto once = std::move(inkingDone_);
        if (isDisposed()) {
            return;
        }
        inkingComplete_ = true;
        // The badge is asked for here even if nobody called playAnimation during the wait.
        playAnimation();
    });
}

bool Stage3DSceneUnlockReadyOverlay::badgeShown() const {
    return clip_ && clip_->visible();
}

void Stage3DSceneUnlockReadyOverlay::playAnimation() {
    // The wish is noted before the checks, so that a call made too early is repeated by
    // renderObject when the symbol comes.
    playRequested_ = true;
    // A running drop sequence also blocks the badge, since it has hidden the clip and taken the
    // item out of it.
    if (!clip_ || running_ || !pictureReady_ || (inkingWaitNeeded_ && !inkingComplete_)) {
        return;
    }
    clip_->setVisible(true);
    clip_->gotoFrameAndPlay(1, true, true);
}

// --- the unlock sequence --------------------------------------------------------------------

void Stage3DSceneUnlockReadyOverlay::playDropAnimation(const platform::Rectangle& destination) {
    // A second call during a sequence is ignored, its destination included, because the steps
    // share one set of flags and holders.
    if (running_) {
        return;
    }
    running_ = true;
    animationActive_ = true;
    destination_ = destination;
    if (clip_) {
        clip_->stop();
    }
    // 1. The tile is asked to show in every case, so that the sequence always reaches its tile.
    if (tile_) {
        // The listener is in place before show() is called, so a picture that is ready at once is
        // not missed.
        imageLoaded_ =
            tile_->addEventListener(SceneUnlockedTile::EVENT_SCENE_IMAGE_LOADED, [this](platform::Event&) {
                if (isDisposed()) {
                    return;
                }
                sceneImageLoaded_ = true;
                tileStep();
            });
        tile_->show();
    } else {
        // With no tile no load event will come, and tileStep would wait for one for ever.
        sceneImageLoaded_ = true;
    }
    send(START_LIMITED_UI);
    // Both the screen and the image must exist before flyToDestination, which uses them without
    // checking.
    auto* screen = owner() != nullptr ? owner()->screen() : nullptr;
    if (screen == nullptr || !itemImage_) {
        // No map screen (or nothing to fly): the flight is skipped.
        if (clip_) {
            clip_->setVisible(false);
        }
        // Only the flight is left out; the glow on the HUD still plays if there is a bitmap and a
        // layer for it.
        dropEnd();
        return;
    }
    flyToDestination();
}

void Stage3DSceneUnlockReadyOverlay::flyToDestination() {
    // 2. From where it stands in the badge onto the map screen itself.
    auto* screen = owner()->screen();
    // Read while the image is still in the badge, because its global position depends on its
    // parents.
    const platform::Point start =
        itemImage_->localToGlobal(platform::Point{itemImage_->x(), itemImage_->y()});
    if (auto* parent = itemImage_->parent()) {
        parent->removeChild(itemImage_.get());
    }
    const platform::Point local = screen->globalToLocal(start);
    itemImage_->setX(local.x);
    itemImage_->setY(local.y);
    screen->addChild(itemImage_);
    if (clip_) {
        clip_->setVisible(false);
    }
    // 3. Along a curve over (0.5 W, 0.3 H) to the destination, growing to its own size.
    const double w = common::GpuAppSize::width();
    const double h = common::GpuAppSize::height();
    const platform::Point p0{local.x, local.y};
    // The start, the bend and the end are all in the screen's coordinates, since the image is now
    // the screen's child.
    const platform::Point p1 = screen->globalToLocal(platform::Point{0.5 * w, 0.3 * h});
    const platform::Point p2 = screen->globalToLocal(platform::Point{destination_.x, destination_.y});
    const double s0 = itemImage_->scaleX();
    auto& juggler = ToolkitJuggler::instance();
    // Clears earlier tweens of this image, so that two do not write its position at once.
    juggler.removeTweens(static_cast<const void*>(itemImage_.get()));
    // The tween animates a single number from 0 to 1, and the setter derives position and scale
    // from it. The getter and setter share it through this pointer, which lives as long as they
    // do.
    auto progress = std::make_shared<double>(0);
    std::weak_ptr<platform::gpu::Image> weakImage = itemImage_;
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(itemImage_.get()), 0.5,
                                                        platform::gpu::Transitions::LINEAR);
    tween->animate(
        "curve", [progress] { return *progress; },
        [weakImage, progress, p0, p1, p2, s0](double t) {
            *progress = t;
            if (auto image = weakImage.lock()) {
                // A quadratic curve: halfway, at t = 0.5, the start, bend and end points weigh
                // 0.25, 0.5 and 0.25. The scale goes in a straight line, so a start of 0.4 is at
                // 0.7 there and ends at 1.
                const double u = 1 - t;
                image->setX(u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x);
                image->setY(u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y);
                image->setScaleX(s0 + (1 - s0) * t);
                image->setScaleY(s0 + (1 - s0) * t);
            }
        },
        1);
    // The tween holds the overlay weakly, so an overlay released during the flight is not kept
    // alive, and its next step does not run.
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    tween->setOnComplete([weak] {
        if (auto self = std::static_pointer_cast<Stage3DSceneUnlockReadyOverlay>(weak.lock())) {
            if (!self->isDisposed()) {
                self->dropEnd();
            }
        }
    });
    juggler.add(tween);
}

void Stage3DSceneUnlockReadyOverlay::dropEnd() {
    // 4. The flown image gives way to the picture on the HUD, which bursts into a glow.
    removeItemImage();
    const auto& layer = LayerEnum::hudLayer();
    if (!itemPicture_ || !layer) {
        // Nothing to burst: straight on to the tile.
        dropComplete_ = true;
        tileStep();
        return;
    }
    pictureHolder_ = std::make_shared<platform::Sprite>();
    // The bitmap may have been shown before, so its scale and place are reset; position and
    // shrinking are applied to the holder around it.
    itemPicture_->setScaleX(1);
    itemPicture_->setScaleY(1);
    itemPicture_->setX(0);
    itemPicture_->setY(0);
    pictureHolder_->addChild(itemPicture_);
    pictureHolder_->setX(destination_.x);
    pictureHolder_->setY(destination_.y);
    pictureComponent_ =
        r51core::ui::UIComponent::create(std::static_pointer_cast<platform::DisplayObject>(pictureHolder_));
    layer->addComponent(pictureComponent_);
    // Subscribed before the glow is created, so an end reported at once would still be heard. The
    // glow is centred on the picture: at destination (300, 200) a picture of 60 x 60 puts it at
    // (330, 230).
    glowDone_ = bus().addEventListener(GLOW_COMPLETE, [this](platform::Event&) {
        auto once = std::move(glowDone_);
        if (!isDisposed()) {
            glowEnd();
        }
    });
    (void)stage3DEffects::SceneUnlockGlowAnimation::create(destination_.x + itemPicture_->width() / 2,
                                                           destination_.y + itemPicture_->height() / 2);
}

void Stage3DSceneUnlockReadyOverlay::glowEnd() {
    // 5. The picture swells a little, then shrinks to nothing at its top-left.
    dropComplete_ = true;
    // The holder is already gone if tileStep ran during the glow, as it does when the scene
    // picture finishes loading; there is then nothing to shrink.
    if (!pictureHolder_) {
        tileStep();
        return;
    }
    auto& juggler = ToolkitJuggler::instance();
    // The position given is where the holder already stands, so only its scale changes: up to 1.1
    // in 0.1 s, a rest of 0.05 s, then down to 0.01 from 0.15 s to 0.35 s.
    auto grow = moveTween(pictureHolder_, 0.1, destination_.x, destination_.y, 1.1);
    auto shrink = moveTween(pictureHolder_, 0.2, destination_.x, destination_.y, 0.01);
    shrink->setDelay(0.15);
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    shrink->setOnComplete([weak] {
        if (auto self = std::static_pointer_cast<Stage3DSceneUnlockReadyOverlay>(weak.lock())) {
            if (!self->isDisposed()) {
                self->tileStep();
            }
        }
    });
    // Both start now: the shrink's delay runs over the swell, so the picture is gone 0.35 s after
    // the glow.
    juggler.add(grow);
    juggler.add(shrink);
}

void Stage3DSceneUnlockReadyOverlay::tileStep() {
    // 6.
    removePicture();
    // The scene picture and the item's drop finish in either order and both call this step; only
    // the call that finds both done goes on. tileShown_ keeps a further call from showing the tile
    // twice.
    if (!running_ || !sceneImageLoaded_ || !dropComplete_ || tileShown_) {
        return;
    }
    tileShown_ = true;
    const auto& layer = LayerEnum::hudLayer();
    // Ending here rather than just returning lifts the limited UI and reports completion even when
    // no tile can be shown.
    if (!tile_ || !layer) {
        endSequence();
        return;
    }
    tileHolder_ = std::make_shared<platform::Sprite>();
    tileHolder_->addChild(tile_);
    tileComponent_ =
        r51core::ui::UIComponent::create(std::static_pointer_cast<platform::DisplayObject>(tileHolder_));
    layer->addComponent(tileComponent_);
    tile_->setX(destination_.x);
    tile_->setY(destination_.y);
    tile_->setScaleX(0.1);
    tile_->setScaleY(0.1);
    const double w = tile_->width();
    const double h = tile_->height();
    auto grow = moveTween(std::static_pointer_cast<platform::DisplayObject>(tile_), 0.2,
                          destination_.x - w / 2, destination_.y - h / 2, 1);
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    grow->setOnComplete([weak] {
        auto self = std::static_pointer_cast<Stage3DSceneUnlockReadyOverlay>(weak.lock());
        if (!self || self->isDisposed() || !self->tile_) {
            return;
        }
        // The listener is set before the animation starts. It captures a raw pointer because the
        // subscription belongs to the overlay itself, and dispose releases it.
        self->tileAnimated_ = self->tile_->addEventListener(SceneUnlockedTile::EVENT_ANIMATION_COMPLETED,
                                                            [raw = self.get()](platform::Event&) {
                                                                if (!raw->isDisposed()) {
                                                                    raw->tileAnimationEnd();
                                                                }
                                                            });
        self->tile_->startUnlockAnimation();
    });
    ToolkitJuggler::instance().add(grow);
}

void Stage3DSceneUnlockReadyOverlay::tileAnimationEnd() {
    // 7.
    tileAnimated_ = {};
    if (!tile_) {
        endSequence();
        return;
    }
    // The tile rests for 0.5 s and then takes 0.3 s to shrink back to the destination, so the
    // sequence ends 0.8 s after the tile's own animation.
    auto back = moveTween(std::static_pointer_cast<platform::DisplayObject>(tile_), 0.3, destination_.x,
                          destination_.y, 0.1);
    back->setDelay(0.5);
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    back->setOnComplete([weak] {
        if (auto self = std::static_pointer_cast<Stage3DSceneUnlockReadyOverlay>(weak.lock())) {
            if (!self->isDisposed()) {
                self->endSequence();
            }
        }
    });
    ToolkitJuggler::instance().add(back);
}

void Stage3DSceneUnlockReadyOverlay::endSequence() {
    // 8.
    send(END_LIMITED_UI);
    if (tile_) {
        tile_->hide();
    }
    if (tileComponent_) {
        // The tile is taken out of the holder before the component is disposed, because tile_ is
        // kept for a later run.
        if (tileHolder_ && tile_) {
            tileHolder_->removeChild(std::static_pointer_cast<platform::DisplayObject>(tile_));
        }
        if (const auto& layer = LayerEnum::hudLayer()) {
            layer->removeComponent(*tileComponent_);
        }
        tileComponent_->dispose();
        tileComponent_.reset();
        tileHolder_.reset();
    }
    removeItemImage();
    imageLoaded_ = {};
    // With every flag back at its start value, playDropAnimation can run again.
    tileShown_ = false;
    sceneImageLoaded_ = false;
    dropComplete_ = false;
    running_ = false;
    animationActive_ = false;
    // Sent last, when the state is already reset, so a listener may start another sequence from
    // it; no member is touched afterwards.
    send(DROP_COMPLETE);
}

// Does nothing without a component, so tileStep can call it each time, whether or not the picture
// was ever shown.
void Stage3DSceneUnlockReadyOverlay::removePicture() {
    if (!pictureComponent_) {
        return;
    }
    if (pictureHolder_) {
        // Stops the swell and the shrink, so the shrink's end does not call tileStep once more
        // after the picture has been taken away early.
        ToolkitJuggler::instance().removeTweens(static_cast<const void*>(pictureHolder_.get()));
        // Only the holder is thrown away; the bitmap is detached first and stays in itemPicture_.
        if (itemPicture_) {
            pictureHolder_->removeChild(std::static_pointer_cast<platform::DisplayObject>(itemPicture_));
        }
    }
    if (const auto& layer = LayerEnum::hudLayer()) {
        layer->removeComponent(*pictureComponent_);
    }
    pictureComponent_->dispose();
    pictureComponent_.reset();
    pictureHolder_.reset();
}

// Stops the flight and detaches the image but does not dispose it: itemImage_ still refers to it
// afterwards.
void Stage3DSceneUnlockReadyOverlay::removeItemImage() {
    if (!itemImage_) {
        return;
    }
    ToolkitJuggler::instance().removeTweens(static_cast<const void*>(itemImage_.get()));
    if (auto* parent = itemImage_->parent()) {
        parent->removeChild(itemImage_.get());
    }
}

void Stage3DSceneUnlockReadyOverlay::dispose() {
    if (isDisposed()) {
        return;
    }
    // The subscriptions go first, since their handlers point at this overlay and must not run
    // while it is being taken apart.
    inkingDone_ = {};
    glowDone_ = {};
    imageLoaded_ = {};
    tileAnimated_ = {};
    removePicture();
    removeItemImage();
    if (itemImage_) {
        itemImage_->dispose();
        itemImage_.reset();
    }
    // A sequence cut off while its tile is showing still has its component on the HUD layer, which
    // is outside this overlay's own children and so must be cleared here.
    if (tileComponent_) {
        if (const auto& layer = LayerEnum::hudLayer()) {
            layer->removeComponent(*tileComponent_);
        }
        tileComponent_->dispose();
        tileComponent_.reset();
        tileHolder_.reset();
    }
    if (tile_) {
        tile_->dispose();
        tile_.reset();
    }
    Stage3DBaseWorldObjectOverlay::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
