/*
 * Shows one slot of the object row and runs its animations and its optional countdown. The frame
 * label of the plain clip is the tile's state: an exit goes from the shine frame through the exit
 * frame to the empty one, each step started by the end of the last, and then calls back to the
 * row. A special object swaps in a second clip with a bar and a banner. The timer's ticks move
 * that bar, and the bar's own end callback, not the timer, announces that time has run out.
 * Unmarking the tile is the common way to stop the countdown and return to the plain clip.
 */
#include "vess/ui/hog/BaseSceneObjectTile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/seams/SeamRegistry.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/Random.h"
#include "platform/core/TimerEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/triggers/ISpecialObjectHud.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"

namespace vess::ui::hog {

namespace {
// As long as one tick of the countdown, so the bar glides from second to second instead of
// jumping.
constexpr double BAR_ANIMATION_MS = 1000;
constexpr double TUTORIAL_FILL = 0.25;

vess::managers::ITutorialStatus& tutorial() {
    return vess::managers::TutorialStatus::get();
}
} // namespace

const std::array<const char*, 4> BaseSceneObjectTile::TIMER_START_FILES = {
    "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start.mp3", "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_01.mp3",
    "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_02.mp3", "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_03.mp3"};

BaseSceneObjectTile::BaseSceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent,
                                         audio::IAudioManager* audio)
    : UIComponentSprite(key), parentSp(parent),
      audio_(audio != nullptr ? audio : &audio::AudioManager::instance()) {}

BaseSceneObjectTile::~BaseSceneObjectTile() = default;

// The front name is the one the tile shows and the one special records are looked up by; once it
// is removed, the next name takes its place.
std::optional<std::string> BaseSceneObjectTile::currentItemName() const {
    if (_itemNames.empty()) {
        return std::nullopt;
    }
    return _itemNames.front();
}

// Replaces the whole list without a redraw, unlike addObjectNameToTile.
void BaseSceneObjectTile::setSceneObjItemNames(std::vector<std::string> names) {
    _itemNames = std::move(names);
}

void BaseSceneObjectTile::addObjectNameToTile(const std::string& name) {
    _itemNames.push_back(name);
    refresh();
}

void BaseSceneObjectTile::removeItem(const std::string& name) {
    const auto it = std::find(_itemNames.begin(), _itemNames.end(), name);
    if (it == _itemNames.end()) {
        return;
    }
    _itemNames.erase(it);
    // Found in time: the countdown of that name can no longer run out (its bar may still be
    // animating its last second).
    if (specialName_ && *specialName_ == name) {
        expiryArmed_ = false;
    }
    // Back to the plain clip before the exit starts: animOut plays on that clip, and its frames
    // would not be seen while the special clip stands in its place.
    if (_isMarkedSpecial && _specialTileUI && _specialTileUI->parent() == this) {
        showTileClip();
    }
}

void BaseSceneObjectTile::setIsMarkedSpecial(bool value) {
    // Done even when the tile is already unmarked, since a timer may be running before the mark is
    // set. The redraw below happens only on a real change.
    if (!value) {
        stopTimer();
    }
    if (value != _isMarkedSpecial) {
        _isMarkedSpecial = value;
        refreshUI();
    }
}

bool BaseSceneObjectTile::isActive() const {
    // The label matters as much as visibility: a tile that is shining or leaving is still visible
    // but no longer active.
    return visible() && _tileUI && _tileUI->currentLabel() == IDLE;
}

bool BaseSceneObjectTile::isInactive() const {
    return _tileUI && _tileUI->currentLabel() == EMPTY;
}

bool BaseSceneObjectTile::isFlipping() const {
    return _tileUI && _tileUI->currentLabel() == EXIT;
}

bool BaseSceneObjectTile::bannerShown() const {
    return _inklingBanner && _specialTileUI && _inklingBanner->parent() == _specialTileUI.get();
}

// --- assets

void BaseSceneObjectTile::addAssetsRequired() {
    std::vector<r51core::assets::AssetDescriptorPtr> wanted;
    if (assetDesc) {
        wanted.push_back(assetDesc);
    }
    if (specialAssetDesc) {
        wanted.push_back(specialAssetDesc);
    }
    if (!wanted.empty()) {
        addAssetToDownloadBatch(wanted);
    }
    // One of these four is picked at random when a tile becomes special, so all of them are
    // created ahead of time.
    for (const char* path : TIMER_START_FILES) {
        audio_->CreateAudio(path, audio::AudioConstants::SOUND);
    }
    audio_->CreateAudio(TIMER_LOOP, audio::AudioConstants::SOUND_LOOP);
    audio_->CreateAudio(TIMER_SUCCESS, audio::AudioConstants::SOUND);
    audio_->CreateAudio(TIMER_FAIL, audio::AudioConstants::SOUND);
}

std::shared_ptr<platform::MovieClip> BaseSceneObjectTile::makeTileUI() {
    return assetDesc ? getClipAsset(assetDesc, nullptr, false) : nullptr;
}

std::shared_ptr<platform::MovieClip> BaseSceneObjectTile::makeSpecialTileUI() {
    return specialAssetDesc ? getClipAsset(specialAssetDesc, nullptr, false) : nullptr;
}

std::shared_ptr<ProgressBarScaleComponent>
BaseSceneObjectTile::barOver(const std::shared_ptr<platform::MovieClip>& clip,
                             std::shared_ptr<platform::DisplayObject>& bg) {
    // The background is handed back even though the bar may stretch only a part of it; refreshBar
    // later reads its visibility. Without a background there is no bar, and callers have to allow
    // for null.
    bg = clip ? clip->getChildByName("specialBG") : nullptr;
    if (!bg) {
        return nullptr;
    }
    // The bar stretches the background's own fill when it has one, else the background itself.
    std::shared_ptr<platform::DisplayObject> fill = bg;
    if (auto* box = dynamic_cast<platform::DisplayObjectContainer*>(bg.get())) {
        if (auto inner = box->getChildByName("bar_mc")) {
            fill = inner;
        }
    }
    auto bar = create<ProgressBarScaleComponent>(fill, true);
    bar->reversed = true;
    bar->animationTime = BAR_ANIMATION_MS;
    // The bar calls this when its animation reaches the end, which lets the last second play out
    // before the time counts as expired.
    bar->onMaxedCallback = [this] { onBarEmptied(); };
    return bar;
}

void BaseSceneObjectTile::onAssetsArrived() {
    _tileUI = makeTileUI();
    if (_tileUI) {
        _tileUI->gotoAndStop(1);
    }
    // Prepared here but not attached: the special clip joins the tile only when showSpecialClip
    // swaps it in.
    _specialTileUI = makeSpecialTileUI();
    if (_specialTileUI) {
        _specialTileUI->gotoAndStop(1);
        _specialSlotBar1 = barOver(_specialTileUI, _specialSlotBG1);
        _inklingBanner = _specialTileUI->getChildByName("inkling_banner");
        if (auto* banner = dynamic_cast<platform::DisplayObjectContainer*>(_inklingBanner.get())) {
            if (auto tf = std::dynamic_pointer_cast<platform::TextField>(
                    banner->getChildByName("inklingBanner_tf"))) {
                tf->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup("INKLING_BANNER",
                                                                                            "scenes"));
                // The text is fitted to the field's width, so a long translation gets smaller
                // rather than running out of the banner.
                GameText::shrinkTextSizeToWidth(*tf, tf->width());
            }
        }
        if (_inklingBanner) {
            bannerClickListener_ =
                _inklingBanner->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
                    if (bannerShown()) {
                        _specialTileUI->removeChild(_inklingBanner.get());
                    }
                });
        }
    }
    if (!_tileUI) {
        korvex::KorvexHub::log().warn("BaseSceneObjectTile", "the tile's clip is missing");
        return;
    }
    if (auto border = _tileUI->getChildByName("border_mc")) {
        setSize(border->width(), border->height());
    }
    _specialSlotBar = barOver(_tileUI, _specialSlotBG);
    addChild(_tileUI);
    // The tile adds itself to the row only after its clip is in place and its size is set; a tile
    // without a clip has already returned above.
    if (parentSp) {
        parentSp->addChild(shared_from_this());
    }
    const platform::Rectangle bounds = _tileUI->getBounds(this);
    // Empty bounds leave the width as it was instead of forcing it to zero.
    if (bounds.width > 0) {
        setExplicitWidth(bounds.width);
    }
}

// --- frames

void BaseSceneObjectTile::gotoFrame(const char* label) {
    if (_tileUI) {
        _tileUI->gotoAndStop(label);
    }
}

// Runs a step at the end of the animation nested in the current frame. One animation is watched at
// a time, so the script left on an earlier one is removed first and an interrupted sequence cannot
// continue from it.
void BaseSceneObjectTile::onAnimEnd(std::function<void()> then) {
    if (auto old = watchedAnim_.lock()) {
        old->addFrameScript(old->totalFrames() - 1, nullptr);
    }
    watchedAnim_.reset();
    auto anim =
        _tileUI ? std::dynamic_pointer_cast<platform::MovieClip>(_tileUI->getChildByName(ANIM)) : nullptr;
    if (!anim || anim->totalFrames() <= 1) {
        // Nothing authored to wait for: the animation is over at once.
        then();
        return;
    }
    watchedAnim_ = anim;
    std::weak_ptr<platform::MovieClip> weak = anim;
    // Frame scripts count from zero, so a clip of 20 frames gets its script at 19. The script
    // holds the clip weakly, since the clip owns the script and a strong pointer would keep both
    // alive.
    anim->addFrameScript(anim->totalFrames() - 1, [weak, then = std::move(then)] {
        auto clip = weak.lock();
        if (!clip) {
            return;
        }
        clip->stop();
        clip->addFrameScript(clip->totalFrames() - 1, nullptr);
        then();
    });
    // The same child may stand on several labelled frames: each animation runs from its start.
    anim->gotoAndPlay(1);
}

void BaseSceneObjectTile::animOut(AnimateOutCB callback) {
    if (!_tileUI) {
        return;
    }
    // The callback and the flag are set before any frame changes: when there is no animation to
    // wait for, onAnimEnd goes on at once and the whole exit may finish within this call.
    animateOutCB = std::move(callback);
    _isAnimating = true;
    setVisible(true);
    gotoFrame(SHINE);
    refreshUI();
    onAnimEnd([this] { flip(); });
}

void BaseSceneObjectTile::flip() {
    // Ends the sequence if the animation was cancelled or the clip released since the shine began.
    if (!_isAnimating || !_tileUI) {
        return;
    }
    removeGlow();
    gotoFrame(EXIT);
    refreshUI();
    onAnimEnd([this] { onExitComplete(); });
}

void BaseSceneObjectTile::onExitComplete() {
    // Cleared before the callback, which may refill the tile through animIn and would otherwise
    // find it still animating.
    _isAnimating = false;
    setVisible(false);
    hideMainLayer();
    // Taken out of the member before it is called, so a new exit started inside the callback can
    // store its own without losing it.
    if (auto cb = std::exchange(animateOutCB, nullptr)) {
        cb(*this);
    }
}

void BaseSceneObjectTile::hideMainLayer() {
    if (!_tileUI) {
        return;
    }
    // Also stops the countdown and restores the plain clip, so the frame change below acts on the
    // clip that is attached.
    setIsMarkedSpecial(false);
    gotoFrame(EMPTY);
    refreshUI();
}

void BaseSceneObjectTile::flipIn() {
    // The entry uses the exit frame's animation and settles on the idle frame when it ends.
    gotoFrame(EXIT);
    onAnimEnd([this] { onFlipInComplete(); });
}

void BaseSceneObjectTile::onFlipInComplete() {
    _isAnimating = false;
    setVisible(true);
    gotoFrame(IDLE);
    if (_timer) {
        // Starts again the timer that pauseTimer halted while the row was waiting.
        _timer->start();
    }
    refreshUI();
}

void BaseSceneObjectTile::animIn() {
    if (_isAnimating) {
        // Only logged: the tile is still switched to its idle frame.
        korvex::KorvexHub::log().verbose("BaseSceneObjectTile", ANIM_IN_WARNING);
    }
    setVisible(true);
    gotoFrame(IDLE);
    showMainLayer();
    refreshUI();
}

void BaseSceneObjectTile::showMainLayer() {}

void BaseSceneObjectTile::hideAfterAnimationComplete() {
    if (_isAnimating) {
        _isAnimating = false;
        // The callback is dropped, not called, so a cancelled exit does not reach onSlotVanish and
        // the scene bus hears nothing of it.
        animateOutCB = nullptr;
        if (auto old = watchedAnim_.lock()) {
            old->addFrameScript(old->totalFrames() - 1, nullptr);
        }
        gotoFrame(EMPTY);
    }
    setVisible(false);
}

// --- glow

void BaseSceneObjectTile::applyGlow(std::uint32_t colour) {
    // Keeps the tile to one glow; a second colour replaces the first instead of lying over it.
    removeGlow();
    if (!_tileUI) {
        return;
    }
    glowLayer = std::make_shared<platform::Shape>();
    glowLayer->graphics()->beginFill(colour, 0.65);
    // Covers the clip at its present size and is added inside it, so the glow moves and hides with
    // the clip.
    glowLayer->graphics()->drawRect(0, 0, _tileUI->width(), _tileUI->height());
    _tileUI->addChild(glowLayer);
}

void BaseSceneObjectTile::removeGlow() {
    if (glowLayer) {
        if (auto* holder = glowLayer->parent()) {
            holder->removeChild(glowLayer.get());
        }
        glowLayer.reset();
    }
}

// --- special state

void BaseSceneObjectTile::showSpecialClip() {
    if (!_specialTileUI) {
        return;
    }
    // The plain clip and the special one take turns as the tile's child; the row is laid out again
    // after a swap because their sizes may differ.
    if (_tileUI && _tileUI->parent() == this) {
        removeChild(_tileUI);
    }
    setupSpecialTitle();
    if (_specialTileUI->parent() != this) {
        addChild(_specialTileUI);
    }
    if (parentSp) {
        parentSp->refreshLayout();
    }
}

void BaseSceneObjectTile::showTileClip() {
    // Does nothing unless the special clip is on show, which is why stopTimer can call it at any
    // time.
    if (!_specialTileUI || _specialTileUI->parent() != this) {
        return;
    }
    removeChild(_specialTileUI);
    if (_tileUI) {
        addChild(_tileUI);
    }
    if (parentSp) {
        parentSp->refreshLayout();
    }
}

void BaseSceneObjectTile::setupSpecialTitle() {
    auto tf =
        _specialTileUI
            ? std::dynamic_pointer_cast<platform::TextField>(_specialTileUI->getChildByName("itemSpecial_tf"))
            : nullptr;
    if (tf) {
        const auto name = currentItemName();
        const auto title = name && parentSp ? parentSp->titleOf(*name) : std::nullopt;
        // Read before the text is set, so the title is fitted to the width the field had
        // beforehand.
        const double width = tf->width();
        tf->setText(title.value_or(""));
        GameText::shrinkTextSizeToWidth(*tf, width);
    }
    if (_timer && _specialSlotBar1 && specialSlotInterval_ > 0) {
        _specialSlotBar1->setProgress(_timer->currentCount() + timer_constant, specialSlotInterval_);
    }
}

void BaseSceneObjectTile::makeObjectTileSpecial(bool showCountdown, std::int32_t interval,
                                                std::int32_t fullLength) {
    // Comes first because it clears the previous countdown and brings back the plain clip; called
    // later, it would undo the swap made below.
    stopTimer();
    // Kept apart from the list, so removeItem can tell whether the name being found is the one the
    // countdown belongs to.
    specialName_ = currentItemName();
    if (showCountdown) {
        startCountdown(interval, fullLength);
    }
    if (_specialTileUI) {
        startBannerAndSounds();
        showSpecialClip();
    }
    setIsMarkedSpecial(true);
}

// Takes up a special object again after the row was emptied. Unlike the first marking it plays no
// start sound, and a banner still on the clip is taken off.
void BaseSceneObjectTile::resumeSpecialTile(bool timed, std::int32_t secondsLeft, std::int32_t fullLength) {
    specialName_ = currentItemName();
    if (timed) {
        startCountdown(secondsLeft, fullLength);
    }
    setIsMarkedSpecial(true);
    if (_specialTileUI) {
        showSpecialClip();
        if (bannerShown()) {
            _specialTileUI->removeChild(_inklingBanner.get());
        }
    }
    refreshUI();
}

void BaseSceneObjectTile::startCountdown(std::int32_t interval, std::int32_t fullLength) {
    // Has to precede the assignments below, since it sets the same fields back to zero.
    stopTimer();
    specialSlotInterval_ = fullLength > -1 ? fullLength : interval;
    // The seconds used up before this start. With 18 left of 30 it is 12, the timer runs for 18
    // ticks, and after 5 of them the bar stands at 17 of 30.
    timer_constant = fullLength - interval;
    _timer = std::make_shared<platform::Timer>(1000, std::max(interval, 0));
    timerListeners_.emplace_back(_timer->addEventListener(
        platform::TimerEvent::TIMER, [this](platform::Event&) { onInklingTimerEvent(); }));
    expiryArmed_ = true;
    _timer->start();
}

void BaseSceneObjectTile::startBannerAndSounds() {
    const auto index = static_cast<std::size_t>(std::floor(platform::Random::instance().next() * 4));
    // A draw of 0.6 gives 2.4 and so the third file; the upper limit keeps the index inside the
    // array even for a draw of 1.
    audio_->Play(TIMER_START_FILES[std::min<std::size_t>(index, 3)]);
    stopBannerTimer();
    const std::int32_t seconds = managers::RuleManager::instance().getLSDBannerTimer();
    // Fires once, after the rule's seconds turned into milliseconds: 5 becomes 5000. A negative
    // setting is treated as zero.
    _inklingBannerTimer = std::make_shared<platform::Timer>(std::max(seconds, 0) * 1000.0, 1);
    bannerTimerListener_ =
        _inklingBannerTimer->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) {
            // The player may have clicked the banner away already, so its parent is checked before
            // it is removed.
            if (bannerShown()) {
                _specialTileUI->removeChild(_inklingBanner.get());
            }
        });
    audio_->Play(TIMER_LOOP);
    _inklingBannerTimer->start();
}

void BaseSceneObjectTile::stopBannerTimer() {
    if (_inklingBannerTimer) {
        _inklingBannerTimer->stop();
        _inklingBannerTimer.reset();
    }
    bannerTimerListener_ = {};
}

void BaseSceneObjectTile::onInklingTimerEvent() {
    refreshBar();
}

void BaseSceneObjectTile::refreshUI() {
    if (!_tileUI) {
        return;
    }
    if (_specialSlotBar) {
        // The bar on the plain clip shows only while the tile is marked, and is hidden during the
        // exit frame.
        _specialSlotBar->setVisible(_isMarkedSpecial && !isFlipping());
    }
    refreshBar();
}

void BaseSceneObjectTile::refreshBar() {
    // An untimed object has no timer and stops here, so its bar stays where it is.
    if (!_isMarkedSpecial || !_specialSlotBar1 || !_timer || specialSlotInterval_ <= 0) {
        return;
    }
    if (!_specialSlotBG1 || !_specialSlotBG1->visible()) {
        return;
    }
    // Read before setProgress, which moves the target. The tutorial test below therefore looks at
    // the previous refresh: the step completes on the refresh after the one that took the bar
    // under a quarter.
    const double shownBefore = _specialSlotBar1->targetScale();
    const double elapsed = std::min<double>(_timer->currentCount() + timer_constant, specialSlotInterval_);
    _specialSlotBar1->setProgress(elapsed, specialSlotInterval_);
    auto& probe = tutorial();
    if (shownBefore < TUTORIAL_FILL && probe.isTutorialPlaying() &&
        probe.lsdTrigger() != LSD_TUTORIAL_TRIGGERED) {
        probe.bus().dispatchEvent(vess::events::TutorialEvent(std::string("step_completed")));
        // Remembered in the shared tutorial status, so later refreshes, also those of other tiles,
        // do not complete the step again.
        probe.setLsdTrigger(LSD_TUTORIAL_TRIGGERED);
        audio_->Stop(TIMER_LOOP);
        _timer->stop();
    }
}

void BaseSceneObjectTile::onBarEmptied() {
    // The bar may report its end while seconds are still left. With 12 of 30 used before this
    // start, the timer has to reach 18 ticks before the report counts.
    if (_timer && _timer->currentCount() + timer_constant < specialSlotInterval_) {
        return;
    }
    // Mended: a countdown ended on purpose (found, unmarked, emptied) can no longer run out.
    if (!expiryArmed_ || !_isMarkedSpecial) {
        return;
    }
    // Disarmed before the event goes out, so a second report from the bar cannot announce the same
    // expiry twice.
    expiryArmed_ = false;
    audio_->Stop(TIMER_LOOP);
    if (auto* hud = parentSp ? parentSp->hud() : nullptr) {
        platform::Event expired(
            ::vess::managers::hog::triggers::ISpecialObjectHud::SPECIAL_OBJECT_TIME_EXPIRED);
        // Sent while the tile is still marked and its special clip attached; the unmarking below
        // also releases the timer.
        hud->dispatchEvent(expired);
    }
    showTileClip();
    setIsMarkedSpecial(false);
}

void BaseSceneObjectTile::stopTimer() {
    specialSlotInterval_ = 0;
    timer_constant = 0;
    expiryArmed_ = false;
    if (_timer) {
        // Dropping the listeners first makes sure no further tick reaches a tile whose interval is
        // already zero.
        timerListeners_.clear();
        audio_->Stop(TIMER_LOOP);
        _timer->stop();
    }
    _timer.reset();
    showTileClip();
}

void BaseSceneObjectTile::pauseTimer() {
    if (_timer) {
        // The timer and its listener are kept, so onFlipInComplete can start it again.
        _timer->reset();
    }
}

void BaseSceneObjectTile::onStageLost() {
    // Leaving the stage ends the countdown and its loop sound, so neither goes on for a tile
    // nobody sees.
    setIsMarkedSpecial(false);
}

void BaseSceneObjectTile::setTileReady() {
    if (parentSp) {
        // Counts towards the row's ready callback. The row counts reports and not tiles, so each
        // tile should report once per populated row.
        parentSp->tileReady();
    }
}

void BaseSceneObjectTile::dispose() {
    UIComponentSprite::dispose();
    assetDesc.reset();
    specialAssetDesc.reset();
    _itemNames.clear();
    if (auto old = watchedAnim_.lock()) {
        // The script captures this tile, and the clip may be held elsewhere, so it is removed
        // before the clips are released.
        old->addFrameScript(old->totalFrames() - 1, nullptr);
    }
    removeGlow();
    _tileUI.reset();
    _specialTileUI.reset();
    timerListeners_.clear();
    if (_timer) {
        _timer->stop();
        _timer.reset();
    }
    // The bars call back into this tile when they end, so they are disposed of and not merely
    // released.
    for (auto* bar : {&_specialSlotBar, &_specialSlotBar1}) {
        if (*bar) {
            (*bar)->dispose();
            bar->reset();
        }
    }
    if (_inklingBannerTimer) {
        stopBannerTimer();
        audio_->Stop(TIMER_LOOP);
    }
    bannerClickListener_ = {};
    // An exit cut short by disposal does not call back to the row.
    animateOutCB = nullptr;
}

} // namespace vess::ui::hog
