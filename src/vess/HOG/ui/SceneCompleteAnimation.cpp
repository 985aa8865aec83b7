/*
 * Plays the scene-complete banner once and reports its end. make() creates the renderer and starts
 * the load; renderObject then takes the loaded clip, plays it or hides it until play() is called,
 * and announces that it is ready. A failed load goes to onFailure instead. The end of the clip
 * reaches onComplete through a listener that lasts for one run.
 */
#include "vess/HOG/ui/SceneCompleteAnimation.h"

#include <utility>

#include "assets/data/AssetClip.h"
#include "assets/loader/BackgroundAssetObjectLoader.h"
#include "platform/gpu/events/Event.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/common/GpuAppSize.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/hog/SceneAnimationEvent.h"

namespace vess::HOG::ui {

namespace {

using datatypes::VessAssetDescriptorEnum;

} // namespace

SceneCompleteAnimation::SceneCompleteAnimation(ConstructionKey key, bool autoPlay,
                                               std::function<void()> onAnimationCompleteCB,
                                               std::function<void()> onFailedCB)
    : WorldObjectRenderer(key, nullptr, {}), _onAnimationCompleteCB(std::move(onAnimationCompleteCB)),
      onFailedCB_(std::move(onFailedCB)), autoPlay(autoPlay) {
    audio::AudioManager::instance().CreateAudio(SOUND);
    setTouchable(false);
}

SceneCompleteAnimation::~SceneCompleteAnimation() = default;

std::shared_ptr<SceneCompleteAnimation>
SceneCompleteAnimation::make(bool autoPlay, std::function<void()> onAnimationCompleteCB,
                             std::function<void()> onFailedCB) {
    auto animation =
        create<SceneCompleteAnimation>(autoPlay, std::move(onAnimationCompleteCB), std::move(onFailedCB));
    // The load answers through a weak handle on the renderer, which exists only once it is made.
    animation->initialize(VessAssetDescriptorEnum::SCENE_COMPLETE_ANIMATION_OBJECT.symbol,
                          VessAssetDescriptorEnum::SCENE_COMPLETE_ANIMATION_OBJECT.path, false);
    return animation;
}

std::shared_ptr<assets::loader::BackgroundAssetObjectLoader>
SceneCompleteAnimation::preloadAssets(std::function<void(const std::string&)> onLoadedCB,
                                      std::function<void()> onFailedCB) {
    return assets::loader::BackgroundAssetObjectLoader::create(
        VessAssetDescriptorEnum::SCENE_COMPLETE_ANIMATION_OBJECT.path, true,
        [onLoadedCB = std::move(onLoadedCB)](const std::string& path) {
            if (onLoadedCB) {
                onLoadedCB(path);
            }
        },
        false, std::move(onFailedCB));
}

void SceneCompleteAnimation::renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootNode) {
    WorldObjectRenderer::renderObject(rootNode);
    // The base class may have disposed the banner while rendering; then nothing is played and no
    // ready event is sent.
    if (isDisposed()) {
        return;
    }
    _animation = std::dynamic_pointer_cast<assets::data::AssetClip>(rootObj());
    if (autoPlay) {
        play();
    } else if (_animation) {
        _animation->setVisible(false);
    }
    events::hog::SceneAnimationEvent ready(events::hog::SceneAnimationEvent::SCENE_COMPLETE_ANIMATION_READY);
    dispatchEvent(ready);
}

void SceneCompleteAnimation::onFailure() {
    WorldObjectRenderer::onFailure();
    // The callback is emptied before it is called, so a second failure report finds nothing to
    // call.
    if (auto failed = std::exchange(onFailedCB_, nullptr)) {
        failed();
    }
}

void SceneCompleteAnimation::play() {
    if (!_animation) {
        // Without a loaded clip there is no sound either, so a call made too early has no effect
        // at all.
        return;
    }
    audio::AudioManager::instance().Play(SOUND);
    _animation->setVisible(true);
    // A replay drops the listener of the run before it, so one end of the clip gives one
    // completion.
    completeListener_.remove();
    completeListener_ = _animation->addEventListener(platform::gpu::Event::COMPLETE,
                                                     [this](platform::Event&) { onComplete(); });
    _animation->gotoFrameAndPlay(0, false, true);

    // The centre of the text at its drawn size, moved onto the centre of the GPU area.
    const auto text = getChildForName("textClip", true, _animation.get());
    // Without the text the banner still plays, only uncentred.
    if (!text) {
        return;
    }
    const double c = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
    // The text size is given at scale 2, so size * c / 2 is the drawn size and another half is its
    // centre. At c = 2 that is (717.725, 92 / 2 * 2 / 2 = 46) in the text's own coordinates.
    const platform::Point centre =
        text->localToGlobal(platform::Point{TEXT_WIDTH * c / 4, TEXT_HEIGHT * c / 4});
    // The banner is shifted by the distance still missing, not set to a fixed place.
    setX(x() + common::GpuAppSize::width() / 2.0 - centre.x);
    setY(y() + common::GpuAppSize::height() / 2.0 - centre.y);
}

void SceneCompleteAnimation::onComplete() {
    completeListener_.remove();
    if (_onAnimationCompleteCB) {
        // The copy keeps the callback's captures alive while it runs, even if it releases the
        // banner.
        auto callback = _onAnimationCompleteCB;
        callback();
    }
}

void SceneCompleteAnimation::dispose() {
    // The listener goes first, so stopping the clip cannot report a completion. The clip is
    // released before the base class tears down the rest.
    completeListener_.remove();
    if (_animation) {
        _animation->stop();
        _animation->setVisible(false);
        _animation->dispose();
        _animation.reset();
    }
    WorldObjectRenderer::dispose();
}

} // namespace vess::HOG::ui
