/*
 * Builds the social scene tile from the hub's data and keeps it in step with the server through a
 * repeating cycle. createUI() finds the art's parts and blanks them, then fills them through
 * populate() or, with no time left, asks for a sync first. populate() starts a one-second timer;
 * when its count runs out, resync() requests new data, and onResynced() stores the scene and time
 * it names and populates again. Title, stars, picture and play() read the scene from the base
 * class's tileData_, so it must be replaced before populate() runs. The sync and picture callbacks
 * hold the tile weakly and do nothing once it is disposed.
 */
#include "vess/ui/tiles/PlaySocialSceneTile.h"

#include <cmath>
#include <utility>

#include "backend/VO/SceneVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::ui {

namespace {

// A free function, because the base class must receive finished tile data before this tile's own
// members exist. Fields not set here keep the defaults of PlaySceneTileData.
PlaySceneTileData dataOf(std::shared_ptr<backend::VO::SceneVO> scene,
                         ::vess::managers::hog::ISceneFlow* flow) {
    PlaySceneTileData data;
    data.sceneVO = std::move(scene);
    data.sceneFlow = flow;
    return data;
}

std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}

} // namespace

PlaySocialSceneTile::PlaySocialSceneTile(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO,
                                         bool canPlay, ::vess::managers::hog::ISceneFlow* flow)
    : PlaySceneTileShared(key, dataOf(std::move(sceneVO), flow)), canPlay_(canPlay) {}

std::string PlaySocialSceneTile::countdownText(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) {
        return {};
    }
    // Days round up, while the hours below round down. 86401 seconds are just over one day, so the
    // ceiling gives 2 and the text counts 2 days; 86400 give exactly 1, which fails the test and
    // falls through to 24 hours.
    const auto days = static_cast<std::int64_t>(std::ceil(static_cast<double>(secondsLeft) / 86400.0));
    if (days > 1) {
        return std::to_string(days) + " " + generic("DAYS");
    }
    // Integer division drops the started hour: 7199 seconds read as 1 hour, and 3599 give 0 and
    // reach the last return.
    const std::int64_t hours = secondsLeft / 3600;
    if (hours > 0) {
        return std::to_string(hours) + " " + generic("HOURS");
    }
    return "< 1 " + generic("HOUR");
}

// The base version is not called, so whatever it would request is not asked for here.
void PlaySocialSceneTile::addCurrentAssets() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::playSocialSceneTile());
}

void PlaySocialSceneTile::createUI() {
    // Not the scene tile's own build: this tile has another art and no lock.
    UITile::createUI();
    clip_ = getClipAsset(datatypes::VessAssetDescriptorEnum::playSocialSceneTile(), nullptr, false);
    // Without the clip the method ends before populate(), so no countdown starts, isButton_ stays
    // false and a tap does nothing.
    if (!clip_) {
        platform::trace("PlaySocialSceneTile: no tile art");
        return;
    }
    addChild(clip_);
    nameTf_ = std::dynamic_pointer_cast<platform::TextField>(clip_->getChildByName("sceneName"));
    if (auto days =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip_->getChildByName("daysMC"))) {
        timerTf_ = std::dynamic_pointer_cast<platform::TextField>(days->getChildByName("daysText"));
    }
    playButton_ = clip_->getChildByName("playButton");
    imageHolder_ =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip_->getChildByName("imageHolder"));
    // The parts stay blank until populate(), which may come only after a sync, so that nothing the
    // art carries in them is taken for real data.
    if (nameTf_) {
        nameTf_->setText("");
    }
    if (timerTf_) {
        timerTf_->setText("");
        auto format = timerTf_->defaultTextFormat();
        format.align = "center";
        timerTf_->setDefaultTextFormat(format);
    }
    if (playButton_) {
        playButton_->setVisible(false);
    }
    for (int n = 1; n <= 5; ++n) {
        if (auto star = clip_->getChildByName("star" + std::to_string(n))) {
            star->setVisible(false);
        }
    }
    secondsLeft_ = managers::DavaveIslandManager::instance().getSocialSceneTimeLeft();
    // With no time left the scene held is due to be replaced, so it is not shown; onResynced()
    // fills the tile instead.
    if (secondsLeft_ <= 0) {
        resync();
        return;
    }
    populate();
}

// Runs at build time and again after a resync, so its steps must bear repeating: startCountdown()
// ends the former timer, button mode is set once behind isButton_, and showPicture() clears the
// earlier picture.
void PlaySocialSceneTile::populate() {
    startCountdown();
    if (canPlay_) {
        if (!isButton_) {
            isButton_ = true;
            // The tile's own click plays the scene window's sound, not the button's.
            setButtonMode(true);
        }
        if (playButton_) {
            playButton_->setVisible(true);
        }
    } else if (playButton_) {
        playButton_->setVisible(false);
    }
    showTitle();
    showStars();
    showPicture();
}

// The repeat count equals the seconds left, so the last tick is the one that reaches zero. With 3
// seconds the ticks leave 2, 1 and 0: the first two write the text, the third clears it and asks
// for a sync.
void PlaySocialSceneTile::startCountdown() {
    stopCountdown();
    const std::int64_t total = secondsLeft_;
    // A count of 0 would repeat for ever: a scene with no time left still fires once, a second on.
    timer_ = std::make_unique<platform::Timer>(1000, static_cast<int>(std::max<std::int64_t>(total, 1)));
    timerListener_ =
        timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { onTick(); });
    timer_->start();
}

void PlaySocialSceneTile::onTick() {
    if (!timer_ || isDisposed()) {
        return;
    }
    // secondsLeft_ stays at the value the hub last gave; the remainder is worked out from the
    // timer's count and not stored back. A start value of 0 gives -1 on its single tick, hence the
    // test for zero or below.
    const std::int64_t left = secondsLeft_ - timer_->currentCount();
    if (left <= 0) {
        if (timerTf_) {
            timerTf_->setText("");
        }
        stopCountdown();
        resync();
        return;
    }
    if (timerTf_) {
        timerTf_->setText(countdownText(left));
    }
}

// Dropping the listener detaches onTick(), and moving the timer out makes countingDown() report
// false. With no timer running the call has nothing to stop, so it may be repeated.
void PlaySocialSceneTile::stopCountdown() {
    timerListener_ = platform::ScopedListener();
    if (timer_) {
        timer_->stop();
        // The last tick stops the countdown from inside the timer's own dispatch, which goes on
        // reading the timer: it is kept, stopped, until the next countdown ends or the tile goes.
        stoppedTimer_ = std::move(timer_);
    }
}

// Lets one request through at a time: the flag is cleared in onResynced(), and calls made before
// that are ignored.
void PlaySocialSceneTile::resync() {
    if (resyncing_) {
        return;
    }
    resyncing_ = true;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The event comes after a failed sync too; a tile gone by then drops it.
    auto& sync = managers::DavaveInfoSyncManager::instance();
    // The callback is registered ahead of the call, so an update is not missed however soon it
    // arrives. The weak pointer is locked before isDisposed() is asked, since the object may
    // already be destroyed.
    sync.waitForNextUpdate([this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onResynced();
        }
    });
    sync.performDavaveInfoSyncCall();
}

// If the hub still reports no time, populate() sets up a single tick and the tile asks again about
// a second later, and so on until a positive time comes.
void PlaySocialSceneTile::onResynced() {
    resyncing_ = false;
    auto& hub = managers::DavaveIslandManager::instance();
    tileData_.sceneVO = managers::hog::HogStaticDataManager::instance().getSceneVO(hub.getNextSocialScene());
    secondsLeft_ = hub.getSocialSceneTimeLeft();
    populate();
}

void PlaySocialSceneTile::showTitle() {
    if (!nameTf_) {
        return;
    }
    const auto& scene = tileData_.sceneVO;
    nameTf_->setText(scene ? scene->title() : std::string());
    // Shrinking starts from the field's default size; 12 stands in when the format has no size or
    // a size of 0.
    const double size = nameTf_->defaultTextFormat().size.value_or(0);
    DisplayUtils::shrinkTextSizeToFitInWidth(*nameTf_, static_cast<std::int32_t>(nameTf_->width()),
                                             static_cast<std::int32_t>(size > 0 ? size : 12));
}

void PlaySocialSceneTile::showStars() {
    if (!clip_ || !clip_->getChildByName("stars_mc")) {
        return;
    }
    const auto& scene = tileData_.sceneVO;
    const double level = scene ? managers::hog::HogMasteryManager::instance().getSceneMasteryLevel(
                                     backend::VO::textOf(scene->name))
                               : 0;
    // A level of 2.7 shows star1 and star2 and hides the rest; the fraction is not drawn.
    // Not-a-number becomes 0 first, because converting it to int is undefined in C++.
    const auto whole = static_cast<int>(std::trunc(std::isnan(level) ? 0 : level));
    for (int n = 1; n <= 5; ++n) {
        if (auto star = clip_->getChildByName("star" + std::to_string(n))) {
            star->setVisible(n <= whole);
        }
    }
}

void PlaySocialSceneTile::showPicture() {
    if (!imageHolder_ || !tileData_.sceneVO) {
        return;
    }
    if (loaderMc_) {
        overlays::WorldLoadingScreen::removeLoader(loaderMc_);
    }
    // The loader and picture_ are both set before the load starts, so done() finds them however
    // early it is called.
    loaderMc_ = overlays::WorldLoadingScreen::showSimpleLoaderOn(*this);
    if (picture_ && picture_->parent()) {
        picture_->parent()->removeChild(picture_.get());
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto bitmap = std::make_shared<platform::Bitmap>();
    picture_ = bitmap;
    // Serves success and failure alike. The comparison with picture_ keeps a late answer for an
    // earlier picture from taking away the loader of the one now loading.
    auto done = [this, weak, bitmap] {
        if (auto self = weak.lock(); self && !isDisposed() && picture_ == bitmap && loaderMc_) {
            overlays::WorldLoadingScreen::removeLoader(loaderMc_);
            loaderMc_.reset();
        }
    };
    (void)managers::util::LoadImageUtil::loadImage(
        tileData_.sceneVO->thumb_url_info(), bitmap, imageHolder_, imageHolder_->width(),
        imageHolder_->height(), [done](const std::shared_ptr<platform::Bitmap>&) { done(); }, done,
        managers::util::LoadImageUtil::EXACT_FIT);
}

// Tests isButton_ rather than canPlay_, so a tap has no effect until populate() has run.
void PlaySocialSceneTile::onMouseClick(platform::Event&) {
    if (isButton_) {
        play();
    }
}

void PlaySocialSceneTile::play() {
    // Keeps the tile alive to the end of the method, as the popups being closed may hold the last
    // other reference to it.
    auto keep = shared_from_this();
    // Closing the popups disposes the page and this tile with it, which drops the tile's scene:
    // what to start is taken first.
    const auto scene = tileData_.sceneVO;
    auto* const flow = tileData_.sceneFlow;
    r51core::popups::PopupManager::instance().killActivePopups();
    if (scene) {
        if (flow) {
            flow->startScene({scene}, true, false);
        } else {
            platform::trace("PlaySocialSceneTile: no scene flow to start " +
                            backend::VO::textOf(scene->name));
        }
    }
    audio::AudioManager::instance().CreateAndPlay(PLAY_SOUND, "sound");
}

// The countdown ends first, so no tick reaches a tile being torn down, and the loader is removed
// before the base class disposes the rest. A second call returns at once.
void PlaySocialSceneTile::dispose() {
    if (isDisposed()) {
        return;
    }
    stopCountdown();
    resyncListener_ = platform::ScopedListener();
    if (loaderMc_) {
        overlays::WorldLoadingScreen::removeLoader(loaderMc_);
        loaderMc_.reset();
    }
    PlaySceneTileShared::dispose();
    clip_.reset();
    picture_.reset();
}

} // namespace vess::ui
