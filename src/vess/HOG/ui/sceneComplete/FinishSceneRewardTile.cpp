/*
 * Shows one reward as a clip with the material's picture popping in above it. createUI() starts
 * the picture load and the show timer side by side, and the two meet through imageArrived_ and
 * showTimer_, so that the pop runs whichever of them ends first. animateIn() then drives the sound
 * at the start of the pop and the clip's own frames at its end. Timer, tween and load callbacks
 * can outlast the tile, so they check a weak reference, and dispose() withdraws the timer and the
 * tween.
 */
#include "vess/HOG/ui/sceneComplete/FinishSceneRewardTile.h"

#include "backend/VO/MaterialTypeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "vess/HOG/ui/sceneComplete/ResultImages.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::HOG::ui::sceneComplete {

namespace {
// Indexed by sheet position. The bound in inkSoundFor() and the size of soundFlags_ must change
// along with the number of entries.
const char* const INK_SOUNDS[] = {"$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_1.mp3",
                                  "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_2.mp3",
                                  "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_3.mp3"};
} // namespace

FinishSceneRewardTile::FinishSceneRewardTile(ConstructionKey key, audio::IAudioManager* audio)
    : UITile(key), audio_(audio) {}

std::string FinishSceneRewardTile::inkSoundFor(int sheetIndex, bool isInk) {
    if (!isInk || sheetIndex < 0 || sheetIndex > 2) {
        return {};
    }
    return INK_SOUNDS[sheetIndex];
}

audio::IAudioManager& FinishSceneRewardTile::sounds() const {
    return audio_ ? *audio_ : audio::AudioManager::instance();
}

void FinishSceneRewardTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::sceneFinishRewardTile());
    // The sounds are created for every reward, ink or not, because the material is not looked up
    // until createUI().
    for (const char* sound : INK_SOUNDS) {
        sounds().CreateAudio(sound);
    }
}

void FinishSceneRewardTile::createUI() {
    materialKey_ = data().isObject() ? data().get("rewardTypeKey").asString() : std::string();
    const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(materialKey_);
    // Without a known material the tile counts as no ink, and further down it gets the failure
    // picture.
    isInk_ = material && material->isInk();
    clip_ = getClipAsset(datatypes::VessAssetDescriptorEnum::sceneFinishRewardTile(), nullptr, false);
    if (clip_) {
        addChild(clip_);
        // The tile's size is kept without the scale factor: a clip 200 wide at factor 2 gives 100.
        // The fallback for a missing clip below multiplies the factor back in.
        tileWidth_ = clip_->width() / scaleFactor;
        tileHeight_ = clip_->height() / scaleFactor;
        clip_->gotoAndStop(1);
        auto clip = clip_.get();
        // Ends the run that the finished pop starts at frame 2, so the clip plays through once and
        // rests on its last frame. The script holds a raw pointer, because a shared one stored in
        // the clip would keep the clip alive through itself.
        clip_->addFrameScript(clip_->totalFrames() - 1, [clip] { clip->stop(); });
        // The authored holder stays where its timeline puts it; the picture pops in a holder of
        // the tile's own above the clip, which the clip's frames never move.
        if (auto authored = clip_->getChildByName("imageHolder_mc")) {
            authored->setVisible(false);
        }
        clip_->setVisible(false);
    }
    holder_ = std::make_shared<platform::Sprite>();
    holder_->setName("imageHolder_mc");
    addChild(holder_);
    // Centred in the tile: the picture is centred on the holder's origin.
    const double w = clip_ ? clip_->width() : tileWidth_ * scaleFactor;
    const double h = clip_ ? clip_->height() : tileHeight_ * scaleFactor;
    holder_->setX(w / 2);
    holder_->setY(h / 2);
    holder_->setVisible(false);
    // Locking this keeps the tile alive during a callback, while isDisposed() catches a tile that
    // is disposed but still referenced elsewhere.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // A picture loaded before may come before loadImage returns: the bitmap is taken from here.
    auto onLoaded = [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            image_ = bitmap;
            onImage();
        }
    };
    auto onFailed = [this, weak, w, h] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            imageFailed_ = true;
            // A failure goes on through onImage() like a real picture, so it pops in with the same
            // timing. The factor 0.98 leaves one hundredth free at either side: 98 of a width of
            // 100.
            image_ = ResultImages::failureImage(w * 0.98, h * 0.98);
            onImage();
        }
    };
    if (material && !material->imagePath().empty()) {
        auto bitmap = managers::util::LoadImageUtil::loadImage(material->imagePath(), nullptr, nullptr,
                                                               w * 0.98, h * 0.98, onLoaded, onFailed,
                                                               managers::util::LoadImageUtil::SHOW_ALL);
        // If a callback has already run inside loadImage, its picture or failure image stands and
        // must not be replaced by the returned bitmap.
        if (!image_) {
            image_ = bitmap;
        }
    } else {
        onFailed();
    }
    // A non-zero showTimer_ means that the clip is still waiting. Position 2 shows its clip after
    // 500 ms and starts its pop a further 1 s later, 1.5 s in total.
    showTimer_ = platform::MainLoop::instance().callAfter(sheetIndex() * CLIP_STEP_MS, [this, weak] {
        auto self = weak.lock();
        if (!self || isDisposed()) {
            return;
        }
        showTimer_ = 0;
        if (clip_) {
            clip_->setVisible(true);
        }
        if (imageArrived_) {
            animateIn();
        }
    });
    UITile::createUI();
}

void FinishSceneRewardTile::onImage() {
    if (!image_ || !holder_) {
        return;
    }
    imageArrived_ = true;
    // Puts the picture's middle on the holder's origin, so that scaling the holder makes it grow
    // from its centre.
    image_->setX(-image_->width() / 2);
    image_->setY(-image_->height() / 2);
    if (!holder_->contains(image_.get())) {
        holder_->addChild(image_);
    }
    // While the timer is pending the pop is left to it. Zero means that it has fired, or that
    // createUI() has not set it yet.
    if (showTimer_ == 0) {
        animateIn();
    }
}

void FinishSceneRewardTile::animateIn() {
    if (!holder_) {
        return;
    }
    // A picture delivered during createUI() starts a pop before the timer exists, and the timer
    // then starts it over. Removing the first keeps two tweens from driving one holder.
    if (pop_) {
        vess::ui::ToolkitJuggler::instance().remove(pop_.get());
    }
    holder_->setVisible(true);
    // At scale zero the visible holder shows nothing while the tween waits out its delay.
    holder_->setScaleX(0);
    holder_->setScaleY(0);
    pop_ = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(holder_.get()), POP_TIME_S,
                                                  platform::gpu::Transitions::EASE_OUT_ELASTIC);
    // The tween's accessors hold the holder weakly, so a pending tween does not keep it alive.
    std::weak_ptr<platform::DisplayObjectContainer> holder = holder_;
    pop_->animate(
        "scale",
        [holder] {
            auto h = holder.lock();
            return h ? h->scaleX() : 0.0;
        },
        [holder](double v) {
            if (auto h = holder.lock()) {
                h->setScaleX(v);
                h->setScaleY(v);
            }
        },
        1);
    pop_->setDelay(sheetIndex() * POP_STEP_S);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    pop_->setOnStart([this, weak] {
        if (auto self = weak.lock(); !self || isDisposed()) {
            return;
        }
        const int place = sheetIndex();
        const std::string sound = inkSoundFor(place, isInk_);
        // A non-empty sound implies a place from 0 to 2, which makes the index into the flags
        // valid. Testing it first matters, since later places have no flag. Dropping the flag
        // keeps a restarted pop from sounding twice.
        if (!sound.empty() && soundFlags_[static_cast<std::size_t>(place)]) {
            soundFlags_[static_cast<std::size_t>(place)] = false;
            sounds().Play(sound);
        }
    });
    pop_->setOnComplete([this, weak] {
        if (auto self = weak.lock(); self && !isDisposed() && clip_ && clip_->totalFrames() > 1) {
            clip_->gotoAndPlay(2);
        }
    });
    vess::ui::ToolkitJuggler::instance().add(pop_);
}

void FinishSceneRewardTile::dispose() {
    // Timer and tween go first, because their callbacks work on the members released below.
    if (showTimer_ != 0) {
        platform::MainLoop::instance().cancel(showTimer_);
        showTimer_ = 0;
    }
    if (pop_) {
        vess::ui::ToolkitJuggler::instance().remove(pop_.get());
        pop_.reset();
    }
    UITile::dispose();
    clip_.reset();
    holder_.reset();
    image_.reset();
}

} // namespace vess::HOG::ui::sceneComplete
