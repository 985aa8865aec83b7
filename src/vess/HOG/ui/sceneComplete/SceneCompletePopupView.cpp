/*
 * Runs the result tally as a queue of pages: a start delay, the score lines counted up one after
 * another, a wait, the stars, another wait and the final page with rewards, leaderboard and
 * buttons. nextPage() takes a page from the queue, setView() enters it, and refreshUI() sets up
 * its parts and arranges the next step through a shared timer or tween. A tap during the count
 * enters the stars page directly. The leaving buttons store a callback and close the popup;
 * dispose() runs that callback as its last act, so the way out of the tally leads through the
 * teardown.
 */
#include "vess/HOG/ui/sceneComplete/SceneCompletePopupView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleRewardBox.h"
#include "vess/HOG/ui/sceneComplete/ScoreBreakupDialog.h"
#include "vess/HOG/ui/sceneComplete/StarController.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/SceneEnergyCost.h"
#include "vess/managers/nativeExtensions/BurstlyEnum.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/components/ProgressBarFrameComponent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/OutOfEnergyPopup.h"
#include "vess/ui/popups/views/backgrounds/SmallPopupBackground.h"
#include "vess/ui/utils/DisplayUtils.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::HOG::ui::sceneComplete {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneCompletePopupView>(
        SceneCompletePopupView::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;
using datatypes::VessPopupCategoryEnum;
using r51core::ui::CustomTextField;
using vess::ui::GameText;
using vess::ui::VessButton;

// In the order of the score categories, which buildLines() sets: base, chain, time and hint.
constexpr const char* STOP_SOUNDS[] = {
    "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyStop_1.mp3", "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyStop_2.mp3",
    "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyStop_3.mp3", "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyStop_4.mp3"};
// The gem pot's frame where its count goes.
constexpr int GEM_COUNT_FRAME = 31;

std::string text(const char* key, const char* group, const platform::amf::Value& variables = {}) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group, variables);
}

std::string grouped(std::int32_t value) {
    return vess::ui::DisplayUtils::getFormattedTextForNumbers(value, true);
}

// The runtime's int: a sum past the range wraps.
std::int32_t wrap(std::int64_t value) {
    // The unsigned steps keep the low 32 bits: 2147483648 comes out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// Parts are looked up by name and may be missing from the art, so null is passed over and callers
// need no check of their own.
void show(const std::shared_ptr<platform::DisplayObject>& part, bool visible) {
    if (part) {
        part->setVisible(visible);
    }
}

void log(int level, const std::string& line, const char* where) {
    r51core::R51::logger().log(level, "[object SceneCompletePopupView]", line, where);
}
} // namespace

// Stores the data and prepares the lines and the page queue; the display parts wait for
// onAssetsArrived(). The earlier mastery is capped at the new one, so the stars are not asked to
// count down: 3.5 before and 3.2 now starts from 3.2.
SceneCompletePopupView::SceneCompletePopupView(ConstructionKey key, std::function<void()> onContinueCB,
                                               std::function<void()> playAgainCB, Scenes sceneVOList,
                                               Results resultVOList, Rewards rewards,
                                               Progress sceneProgressVOList, double masterLevel,
                                               double previousMastery, bool showPlayAgainBtn, Parts parts)
    // The tally has no close button.
    : PopupViewBase(key, false), onContinueCB_(std::move(onContinueCB)), playAgainCB_(std::move(playAgainCB)),
      sceneVOList_(std::move(sceneVOList)), resultVOList_(std::move(resultVOList)),
      rewards_(std::move(rewards)), progress_(std::move(sceneProgressVOList)), masterLevel_(masterLevel),
      previousMastery_(std::min(previousMastery, masterLevel)), showPlayAgainBtn_(showPlayAgainBtn),
      parts_(std::move(parts)) {
    // Hardening: the scene flow always passes the finish reply's results; none counts as zeros.
    first_ = resultVOList_.empty() ? nullptr : resultVOList_.front();
    // Null with a single result; buildLines() then makes one line for a category instead of two.
    second_ = resultVOList_.size() > 1 ? resultVOList_[1] : nullptr;
    if (!sceneVOList_.empty() && sceneVOList_.front()) {
        const auto& scene = *sceneVOList_.front();
        // More than one result makes a two-column tally even when the scene's own flag is off. The
        // reverse also occurs: the flag can be on with a single result, which showNextLine()
        // handles.
        lsd_ = scene.isLsdScene() || resultVOList_.size() > 1;
        social_ = scene.isSocialScene();
        t3_ = scene.isT3();
        revisit_ = scene.isRevisitScene();
    }
    // Has to follow first_ and second_, from which the lines are read.
    buildLines();
    pageQueue_ = {PAGE_START_DELAY, PAGE_BONUS, PAGE_BONUS_WAIT, PAGE_STARS, PAGE_STARS_WAIT, PAGE_FINAL};
}

// Defined here, where the types of the score dialog and the star controller are complete.
SceneCompletePopupView::~SceneCompletePopupView() = default;

std::string SceneCompletePopupView::stopSound(int category) {
    // Categories count from 1. A number outside 1 to 4 gives an empty string, and onLineCounted()
    // then plays no stop sound.
    return category >= 1 && category <= 4 ? STOP_SOUNDS[category - 1] : std::string();
}

audio::IAudioManager& SceneCompletePopupView::sounds() const {
    return parts_.audio ? *parts_.audio : audio::AudioManager::instance();
}

void SceneCompletePopupView::buildLines() {
    auto add = [this](std::int32_t value, const char* title) {
        lines_.push_back({value, text(title, "generic")});
    };
    const auto* r0 = first_.get();
    const auto* r1 = second_.get();
    // Takes a pointer to a member, so one helper serves the four score fields. With two results
    // the list runs base 1, base 2, chain 1, chain 2 and so on; showNextLine() relies on this
    // pairing to tell the columns apart. A missing first result counts as 0.
    auto pair = [&](std::int32_t backend::VO::SceneResultVO::*field, const char* title) {
        add(r0 ? r0->*field : 0, title);
        if (r1) {
            add(r1->*field, title);
        }
    };
    pair(&backend::VO::SceneResultVO::baseScore, "scene_complete_base_score_title");
    pair(&backend::VO::SceneResultVO::chainBonus, "scene_complete_chain_score_title");
    pair(&backend::VO::SceneResultVO::timeBonus, "scene_complete_time_score_title");
    pair(&backend::VO::SceneResultVO::hintBonus, "scene_complete_skill_score_title");
}

std::int32_t SceneCompletePopupView::trueTotal() const {
    // The total comes from the results' own scores, not from the lines counted on screen, so it
    // doesn't depend on how far the count got.
    if (!lsd_) {
        return first_ ? first_->score : 0;
    }
    std::int64_t sum = 0;
    for (const auto& result : resultVOList_) {
        if (result) {
            sum += result->score;
        }
    }
    // The sum is made in 64 bits and cut to 32 once, at the end.
    return wrap(sum);
}

void SceneCompletePopupView::setBonusScore(std::int32_t value) {
    // The total grows by the difference to the previous value. A line counted 0, 100, 300 adds 100
    // and then 200.
    const std::int64_t change = static_cast<std::int64_t>(value) - bonusScore_;
    bonusScore_ = value;
    if (valueField_) {
        valueField_->setText("+" + grouped(value));
    }
    // A fall is not passed on: setting the line back to 0 for the next one leaves the total as it
    // is. After a line of 300, a line of 50 brings the total to 350.
    if (change > 0) {
        setScore(wrap(static_cast<std::int64_t>(score_) + change));
    }
}

void SceneCompletePopupView::setScore(std::int32_t value) {
    score_ = value;
    if (scoreTf_) {
        scoreTf_->setText(grouped(value));
    }
}

// The popup is as large as its background; until that is created in addAssetsRequired(), the base
// class answers.
double SceneCompletePopupView::width() const {
    return _smallPopupBG ? _smallPopupBG->width() : PopupViewBase::width();
}

double SceneCompletePopupView::height() const {
    return _smallPopupBG ? _smallPopupBG->height() : PopupViewBase::height();
}

std::shared_ptr<platform::DisplayObject> SceneCompletePopupView::part(const std::string& name) const {
    return _sceneCompleteView ? _sceneCompleteView->getChildByName(name) : nullptr;
}

std::shared_ptr<CustomTextField> SceneCompletePopupView::field(const char* name,
                                                               const std::optional<std::string>& value) {
    // Missing text is logged but not fatal: the result is null, and callers have to check it
    // before use.
    auto tf = GameText::createFromChild(_sceneCompleteView.get(), name, value);
    if (!tf) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, std::string("the tally's art has no \"") + name + "\"",
            "onAssetsArrived");
    }
    return tf;
}

// --- building

void SceneCompletePopupView::addAssetsRequired() {
    // Created this early so that waitForChild() can make the view wait for the background's own
    // assets.
    _smallPopupBG = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::SmallPopupBackground>();
    waitForChild(_smallPopupBG);
    // A social scene comes before a revisit. onAssetsArrived() repeats this choice and must stay
    // in step with it, or it would ask for art that was not requested here.
    addAssetToDownload(social_    ? VessAssetDescriptorEnum::socialSceneCompleteView()
                       : revisit_ ? VessAssetDescriptorEnum::revisitSceneCompleteView()
                                  : VessAssetDescriptorEnum::sceneCompleteView());
    auto& audio = sounds();
    audio.CreateAudio(WINDOW_SOUND);
    for (const char* stop : STOP_SOUNDS) {
        audio.CreateAudio(stop);
    }
    // The bell loops, so it rings until it is stopped: onLineCounted(), onSkipClicked() and
    // dispose() do that.
    audio.CreateAudio(BELL_SOUND, audio::AudioConstants::SOUND_LOOP);
    PopupViewBase::addAssetsRequired();
}

void SceneCompletePopupView::onAssetsArrived() {
    _sceneCompleteView = getSpriteAsset(social_    ? VessAssetDescriptorEnum::socialSceneCompleteView()
                                        : revisit_ ? VessAssetDescriptorEnum::revisitSceneCompleteView()
                                                   : VessAssetDescriptorEnum::sceneCompleteView(),
                                        nullptr, false);
    // Without the art no page is entered. The host popup is told, if it is still there, and the
    // base class still gets its call.
    if (!_sceneCompleteView) {
        if (auto host = std::dynamic_pointer_cast<vess::ui::popups::VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    if (social_) {
        // Kept as a hidden marker: onGemPotReward() reads its bounds to place the gem pot.
        pointer_ = part("pointer");
        show(pointer_, false);
    }
    // Comes after the art is fetched, since the tap listeners go on both the art and the
    // background.
    setSkip(true);
    rewardHolder_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part("rewardHolder"));
    highScoreHolder_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part("highScoreHolder"));
    scoreDetail_ = std::dynamic_pointer_cast<platform::Sprite>(part("score_detail_mc"));
    if (scoreDetail_) {
        // The dialog works on the art's panel, so without that panel there is none.
        breakdown_ = std::make_unique<ScoreBreakupDialog>(resultVOList_, scoreDetail_, progress_);
    }
    // Added before the art, so the background lies beneath it.
    addChild(_smallPopupBG);
    addChild(_sceneCompleteView);
    // The art sets the measure: the background is stretched to it, and the popup takes the same
    // size.
    if (const auto& bg = _smallPopupBG->backgroundSprite()) {
        bg->setWidth(_sceneCompleteView->width());
        bg->setHeight(_sceneCompleteView->height());
    }
    setSize(_sceneCompleteView->width(), _sceneCompleteView->height());
    lsdSpecialTile_ = std::dynamic_pointer_cast<platform::Sprite>(part("lsd_special_tile"));
    if (lsdSpecialTile_) {
        (void)GameText::createFromChild(lsdSpecialTile_.get(), "base_title",
                                        text("LSD_SCENE_YOU_MISSED", "scenes"));
        if (auto name =
                GameText::createFromChild(lsdSpecialTile_.get(), "tf_special_tile",
                                          managers::HogManager::instance().getLastSpecialObjectTileName())) {
            (void)GameText::shrinkTextSizeToWidth(*name, name->width());
        }
        // Stays hidden until showNextLine() finds a two-column tally with a single result.
        lsdSpecialTile_->setVisible(false);
    }
    setShowCloseButton(false);
    buildButtons();
    buildFields();
    buildStars();
    PopupViewBase::onAssetsArrived();
    // Comes last: the first page uses the fields and the star controller, and refreshUI() returns
    // without arranging a next step while the view is not ready, which would leave the tally
    // standing still.
    nextPage();
}

void SceneCompletePopupView::buildButtons() {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Wraps a member function as an event handler that does nothing once the view is gone or
    // disposed. The locked reference also keeps the view alive while the handler runs.
    auto guarded = [this, weak](void (SceneCompletePopupView::*handler)(platform::Event*)) {
        return [this, weak, handler](platform::Event& e) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*handler)(&e);
            }
        };
    };
    _doneBtn = std::dynamic_pointer_cast<platform::Sprite>(part("done_btn"));
    if (_doneBtn) {
        (void)VessButton::convertToButton(_doneBtn, "btn_text", text("DONE", "scene_text"), false,
                                          guarded(&SceneCompletePopupView::onDoneClicked));
        VessButton::makeSingleUse(_doneBtn);
    }
    playBtn_ = std::dynamic_pointer_cast<platform::Sprite>(part("play_btn"));
    if (playBtn_) {
        (void)VessButton::convertToButton(playBtn_, "btn_text", text("PLAY_AGAIN", "scene_text"), true,
                                          guarded(&SceneCompletePopupView::onPlayAgainClicked));
        // Hidden until the final page, which shows it if playing again is possible.
        playBtn_->setVisible(false);
        if (playAgainCB_ && !sceneVOList_.empty() && sceneVOList_.front()) {
            // The price on the button is the energy cost of the first scene in the list.
            const auto figure = vess::managers::hog::SceneEnergyCost::of(*sceneVOList_.front());
            (void)GameText::createFromChild(playBtn_.get(), "gold_number", std::to_string(figure));
        }
    }
    // With no second button to show, Done moves from its place in the art to the middle.
    if (!(showPlayAgainBtn_ && playAgainCB_)) {
        centreDone();
    }
    scoreInfo_ = std::dynamic_pointer_cast<platform::Sprite>(part("score_info"));
    if (scoreInfo_) {
        (void)VessButton::convertToButton(scoreInfo_, "", std::nullopt, true,
                                          [this, weak](platform::Event& e) {
                                              // The click ends here and doesn't travel on to
                                              // listeners on the art around the button.
                                              e.stopPropagation();
                                              if (auto self = weak.lock(); self && !isDisposed()) {
                                                  onScoreInfoClicked();
                                              }
                                          });
        scoreInfo_->setVisible(false);
    }
    if (scoreDetail_) {
        if (auto close = std::dynamic_pointer_cast<platform::Sprite>(
                scoreDetail_->getChildByName("score_info_close"))) {
            (void)VessButton::convertToButton(close, "", std::nullopt, true,
                                              [this, weak](platform::Event& e) {
                                                  e.stopPropagation();
                                                  if (auto self = weak.lock(); self && !isDisposed()) {
                                                      onCloseScoreDetail(&e);
                                                  }
                                              });
        }
        // The panel starts closed; the info button opens it and its own close button hides it
        // again.
        scoreDetail_->setVisible(false);
        // The panel stands over the rest.
        _sceneCompleteView->addChild(scoreDetail_);
    }
}

void SceneCompletePopupView::centreDone() {
    if (!_doneBtn) {
        return;
    }
    // Measured against the parent, because x is relative to it. A button 120 wide in a parent of
    // 600 goes to 240.
    const double parentWidth = _doneBtn->parent() ? _doneBtn->parent()->width() : width();
    _doneBtn->setX((parentWidth - _doneBtn->width()) / 2);
}

void SceneCompletePopupView::buildFields() {
    scoreTf_ = field("score_tf", std::string());
    (void)field("final_score_text", text("FINAL_SCORE", "scene_text"));
    masteryTf_ = field("mastery_tf");
    show(masteryTf_, false);
    titleField_ = field("timeLabel_tf", std::string());
    bonusTf_ = field("bonus_tf", std::string());
    // The two-column parts are fetched directly and not through field(), so art without them
    // causes no warning.
    heading0_ = GameText::createFromChild(_sceneCompleteView.get(), "timeLabel0_tf",
                                          text("scene_complete_scene1_title", "generic"));
    heading1_ = GameText::createFromChild(_sceneCompleteView.get(), "timeLabel1_tf",
                                          text("scene_complete_scene2_title", "generic"));
    bonus0Tf_ = GameText::createFromChild(_sceneCompleteView.get(), "bonus0_tf", std::string());
    bonus1Tf_ = GameText::createFromChild(_sceneCompleteView.get(), "bonus1_tf", std::string());
    for (const auto& hidden : {heading0_, heading1_, bonus0Tf_, bonus1Tf_}) {
        show(hidden, false);
    }
    lsdDivider_ = part("lsdDivider");
    show(lsdDivider_, false);
}

void SceneCompletePopupView::buildStars() {
    // A tier-3 scene has three stars, one per level 1 to 3, in the middle places of the art's five.
    const int first = t3_ ? 1 : 0;
    const int last = t3_ ? 3 : 4;
    for (int i = 0; i <= 4; ++i) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(part("star" + std::to_string(i)));
        if (i < first || i > last) {
            // A tier-3 scene uses star1 to star3, so star0 and star4 are hidden. A hidden star
            // gets no entry in starBars_.
            show(clip, false);
            continue;
        }
        if (!clip) {
            log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "the tally's art has no star" + std::to_string(i),
                "buildStars");
            // The null keeps the later bars at their index: without it, a missing star2 would move
            // star3 into its place.
            starBars_.push_back(nullptr);
            continue;
        }
        auto bar =
            r51core::assets::WaitingForAssetsSprite::create<vess::ui::ProgressBarFrameComponent>(clip, true);
        bar->setTotalFrames(100);
        bar->animationTime = 0.5;
        starBars_.push_back(bar);
    }
    forms_ = getFormsVector();
    // Social scenes pass their gems together with a reward callback, other scenes their forms
    // alone. A tier-3 scene that is not social passes neither, and its forms stay hidden as
    // getFormsVector() left them.
    std::optional<StarController::Forms> forms;
    std::function<void()> onReward;
    if (social_) {
        forms = forms_;
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        onReward = [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onGemPotReward();
            }
        };
    } else if (!t3_) {
        forms = forms_;
    }
    starController_ =
        std::make_unique<StarController>(starBars_, std::move(forms), std::move(onReward),
                                         revisit_ && !social_, t3_ && !social_ && !revisit_, parts_.audio);
    // This handler doesn't check whether the view still lives. It relies on dispose() removing the
    // listener before the controller is disposed of.
    starChanged_ = starController_->addEventListener(StarController::CHANGE,
                                                     [this](platform::Event& e) { onStarChanged(e); });
}

std::vector<std::shared_ptr<platform::MovieClip>> SceneCompletePopupView::getFormsVector() {
    std::vector<std::shared_ptr<platform::MovieClip>> clips;
    const std::string prefix = social_ ? "gem" : "form";
    for (int i = 0; i < 5; ++i) {
        // A missing clip is kept as null, so the list has five entries and an index still matches
        // the number in the clip's name.
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(part(prefix + std::to_string(i)));
        if (clip) {
            clip->gotoAndStop(1);
            clip->setVisible(false);
        }
        clips.push_back(clip);
    }
    if (social_) {
        gemPotClip_ = std::dynamic_pointer_cast<platform::MovieClip>(part("gemPotAnimation"));
        if (gemPotClip_) {
            gemPotClip_->stop();
            gemPotClip_->setVisible(false);
            // Taken out of the art because it later plays on a layer above the view; gemPotClip_
            // keeps it alive meanwhile.
            if (auto* parent = gemPotClip_->parent()) {
                parent->removeChild(gemPotClip_);
            }
        }
        gemCount_ = GameText::createFromChild(_sceneCompleteView.get(), "gemCount");
        show(gemCount_, false);
    }
    return clips;
}

void SceneCompletePopupView::updateLayout() {
    PopupViewBase::updateLayout();
}

// --- the page machine

void SceneCompletePopupView::cancelPending() {
    // One tween and one timer carry the tally forward. Dropping both before a new step keeps an
    // old line's callback from moving the pages on a second time.
    if (tween_) {
        vess::ui::ToolkitJuggler::instance().remove(tween_.get());
        tween_.reset();
    }
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
}

void SceneCompletePopupView::nextPage(double delay) {
    cancelPending();
    // After the last page there is nothing to enter, and the call ends with the pending step
    // cancelled.
    if (pageQueue_.empty()) {
        return;
    }
    // Taken now, not when the timer fires: a skip in between leaves the page out.
    const std::string page = pageQueue_.front();
    pageQueue_.pop_front();
    // The category number starts at 0 because showNextLine() raises it before using it, which
    // makes the base score number 1.
    if (page == PAGE_START_DELAY) {
        sounds().Play(WINDOW_SOUND);
        _pageNumber = 0;
    }
    // Without a delay the page is entered inside this call, so code after nextPage() in the caller
    // runs when the new page is already set up.
    if (delay <= 0) {
        setView(page);
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    timer_ = platform::MainLoop::instance().callAfter(delay, [this, weak, page] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            timer_ = 0;
            setView(page);
        }
    });
}

void SceneCompletePopupView::setView(const std::string& page) {
    cancelPending();
    // A page that is already on screen is not set up a second time.
    if (page == _page) {
        return;
    }
    // Set before refreshUI(), which branches on it and may itself enter the following page before
    // it returns.
    _page = page;
    try {
        refreshUI();
    } catch (const std::exception& e) {
        onEntryError(page, e.what());
    } catch (...) {
        onEntryError(page, "unknown error");
    }
}

void SceneCompletePopupView::onEntryError(const std::string& page, const std::string& what) {
    // The tally has no close button and ignores the back key: stopping here would leave the
    // player without a way out.
    log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "the entry of " + page + " failed: " + what, "setView");
    if (page != PAGE_FINAL) {
        // The jump to the final page is made once. If the final page fails too, the nested call
        // ends in the branch below, which only brings back the Done button.
        if (finalRecovered_) {
            return;
        }
        finalRecovered_ = true;
        // Emptied so that no page left in the queue can follow the final one.
        pageQueue_.clear();
        setView(PAGE_FINAL);
        return;
    }
    if (_doneBtn) {
        _doneBtn->setVisible(true);
        // The failed entry may have stopped after scaleIn() set the button to 0, which would leave
        // it invisible although it is switched on.
        _doneBtn->setScaleX(1);
        _doneBtn->setScaleY(1);
        VessButton::enableButton(_doneBtn);
    }
}

void SceneCompletePopupView::setSkip(bool on) {
    skipOn_ = on;
    if (!on) {
        // Assigning an empty listener lets go of the one held before, so taps no longer reach
        // onSkipClicked().
        bgTap_ = platform::ScopedListener();
        artTap_ = platform::ScopedListener();
        if (_smallPopupBG) {
            _smallPopupBG->setMouseChildren(true);
        }
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto tap = [this, weak](platform::Event& e) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onSkipClicked(&e);
        }
    };
    if (_smallPopupBG) {
        // With its children out of the way, a click lands on the background itself; switching the
        // skip off restores them.
        _smallPopupBG->setMouseChildren(false);
        bgTap_ = _smallPopupBG->addEventListener(platform::MouseEvent::CLICK, tap);
    }
    if (_sceneCompleteView) {
        artTap_ = _sceneCompleteView->addEventListener(platform::MouseEvent::CLICK, tap);
    }
}

void SceneCompletePopupView::onSkipClicked(platform::Event*) {
    // The page check keeps a tap from restarting the stars.
    if (!skipOn_ || _page == PAGE_STARS) {
        return;
    }
    // Stopped by hand, because setView() cancels the running tween and its completion, which would
    // have silenced the bell, no longer comes.
    sounds().Stop(BELL_SOUND);
    setView(PAGE_STARS);
}

void SceneCompletePopupView::startAudio() {
    sounds().Play(BELL_SOUND);
}

void SceneCompletePopupView::refreshUI() {
    // Leaves without arranging a next step, so a page should be entered only after the art has
    // arrived and the view is ready.
    if (!isAllReady() || !_sceneCompleteView) {
        return;
    }
    // A page starts with these parts hidden and then shows the ones it needs. `valueField_` stands
    // for the field of the line counted last. The stars and the total are not in the list and stay
    // on screen from page to page.
    for (const auto& hidden : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             rewardHolder_, highScoreHolder_, _doneBtn, playBtn_, scoreDetail_, valueField_, heading0_,
             heading1_, bonus0Tf_, bonus1Tf_, lsdSpecialTile_}) {
        show(hidden, false);
    }
    if (_page == PAGE_START_DELAY) {
        if (starController_) {
            // The stars begin at the mastery from before this play, so the stars page has
            // something to rise from.
            starController_->setMasteryLevel(previousMastery_, false);
        }
        show(titleField_, true);
        show(valueField_, false);
        show(masteryTf_, false);
        nextPage(500);
    } else if (_page == PAGE_BONUS) {
        if (lsd_) {
            for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
                     lsdDivider_, heading0_, heading1_, bonus0Tf_, bonus1Tf_}) {
                show(part, true);
            }
        } else {
            show(bonusTf_, true);
        }
        // May move on to the next page within this call when the remaining lines are all 0.
        showNextLine();
    } else if (_page == PAGE_BONUS_WAIT) {
        if (titleField_) {
            titleField_->setText("");
        }
        nextPage(1000);
    } else if (_page == PAGE_STARS) {
        // From here taps no longer skip.
        setSkip(false);
        show(titleField_, false);
        show(valueField_, false);
        show(masteryTf_, false);
        if (lsd_) {
            show(lsdDivider_, false);
        }
        // After a skip the counted score is short of the real one, so the text gets the results'
        // total now. `score_` itself follows on the final page.
        _totalScore = trueTotal();
        if (scoreTf_) {
            scoreTf_->setText(grouped(_totalScore));
        }
        // With mastery gained, the page lasts until the controller calls back. With none gained,
        // it doesn't wait for the controller at all.
        if (previousMastery_ < masterLevel_) {
            std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
            starController_->setMasteryLevel(masterLevel_, true, [this, weak] {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    nextPage();
                }
            });
        } else {
            // Goes first: it enters a wait page, whose timer is already running when the
            // controller gets its level.
            nextPage();
            if (starController_) {
                starController_->setMasteryLevel(masterLevel_, true);
            }
        }
    } else if (_page == PAGE_STARS_WAIT) {
        nextPage(500);
    } else if (_page == PAGE_FINAL) {
        enterFinalPage();
    }
}

void SceneCompletePopupView::showNextLine() {
    // Lines worth 0 are passed over in the same call; the loop ends with the first line to count
    // or with an empty list.
    while (true) {
        if (lines_.empty()) {
            nextPage();
            return;
        }
        if (lsd_) {
            // Two results fill eight lines in pairs, so a category starts with 8, 6, 4 or 2 lines
            // left. With 7 left, the second module's base score is due and the category number
            // stays. With a single result, a category has one line.
            const bool startsCategory = resultVOList_.size() < 2 || lines_.size() % 2 == 0;
            if (startsCategory) {
                ++_pageNumber;
                // On the previous line's field: both columns show "+0" at a category's start.
                setBonusScore(0);
            }
            valueField_ = startsCategory ? bonus0Tf_ : bonus1Tf_;
            // A single result has no second column, so the tile naming the missed object takes its
            // place.
            if (resultVOList_.size() < 2) {
                show(bonus1Tf_, false);
                show(lsdSpecialTile_, true);
            }
        } else {
            // A plain scene has one line to a category, so the number rises with the line.
            ++_pageNumber;
            valueField_ = bonusTf_;
            if (valueField_) {
                valueField_->setText("");
            }
        }
        show(titleField_, true);
        show(valueField_, true);
        show(masteryTf_, false);
        // Copied, because the entry is gone after the pop while its values are still needed below.
        const Line line = lines_.front();
        lines_.pop_front();
        if (line.score == 0) {
            // The category's number has moved on: the next line keeps its own stop sound.
            continue;
        }
        if (titleField_) {
            titleField_->setText(line.title);
            (void)GameText::shrinkTextSizeToWidth(*titleField_, titleField_->width());
        }
        // Starts the new line at 0 without taking anything from the total, since setBonusScore()
        // passes on rises only.
        setBonusScore(0);
        const double target = line.score;
        tween_ = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), LINE_COUNT_S);
        double shown = 0;
        // The tween reads its starting point from the bonus score, which was just set to 0, and
        // runs to the line's score.
        tween_->animate(
            "bonusScore", [this] { return static_cast<double>(bonusScore_); },
            [this, shown, target](double v) mutable {
                // Shows whole points: for a target of 250, a step at 99.7 shows 99, and reaching
                // 250 shows exactly 250.
                shown = v >= target ? target : std::floor(v);
                setBonusScore(static_cast<std::int32_t>(shown));
            },
            target);
        tween_->setDelay(LINE_DELAY_S);
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        // The bell is started by the tween and not here, because the tween has a delay and the
        // bell should ring with the count.
        tween_->setOnStart([this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                startAudio();
            }
        });
        tween_->setOnComplete([this, weak, value = line.score] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                // Sets the exact value once more, so the line has added its full score to the
                // total whatever the last step was.
                setBonusScore(value);
                onLineCounted();
            }
        });
        vess::ui::ToolkitJuggler::instance().add(tween_);
        return;
    }
}

void SceneCompletePopupView::onLineCounted() {
    // The finished tween is let go, which leaves cancelPending() with just the timer set below.
    tween_.reset();
    sounds().Stop(BELL_SOUND);
    // Both columns of a category share its number and so its sound: the two chain bonuses both end
    // with the second one.
    const auto stop = stopSound(_pageNumber);
    if (!stop.empty()) {
        sounds().Play(stop);
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // A pause between the lines. It uses the shared timer, so a skip during the pause cancels the
    // next line as well.
    timer_ = platform::MainLoop::instance().callAfter(LINE_PAUSE_MS, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            timer_ = 0;
            showNextLine();
        }
    });
}

void SceneCompletePopupView::onStarChanged(platform::Event&) {
    // The controller's level is also set on the start page; the message belongs to the stars page.
    if (_page != PAGE_STARS || !starController_ || !masteryTf_) {
        return;
    }
    const auto reached = static_cast<std::int32_t>(std::floor(starController_->currentLevel()));
    // Whole levels are compared. Coming from 2.4, a level of 2.9 shows nothing and 3.0 announces
    // level 3.
    if (reached > static_cast<std::int32_t>(std::floor(previousMastery_))) {
        auto variables = platform::amf::Value::object();
        variables.set("LEVEL", platform::amf::Value(reached));
        masteryTf_->setText(text("MASTERY_LEVEL_NEW", "scenes", variables));
        masteryTf_->setVisible(true);
    }
}

// --- the final page

void SceneCompletePopupView::enterFinalPage() {
    // Built once. Given sources are used when there are some; otherwise the constructor's default
    // reads the current scene run.
    if (highScoreHolder_ && !board_) {
        board_ =
            parts_.board
                ? r51core::assets::WaitingForAssetsSprite::create<SceneCompleteLeaderBoard>(highScoreHolder_,
                                                                                            *parts_.board)
                : r51core::assets::WaitingForAssetsSprite::create<SceneCompleteLeaderBoard>(highScoreHolder_);
        highScoreHolder_->addChild(board_);
    }
    cancelPending();
    setSkip(false);
    // Brings score_ and its text up to the total after a skipped count, or when the lines don't
    // add up to it.
    if (score_ != _totalScore) {
        setScore(_totalScore);
    }
    show(titleField_, false);
    show(valueField_, false);
    show(masteryTf_, false);
    show(rewardHolder_, true);
    show(highScoreHolder_, true);
    show(scoreInfo_, true);
    show(_doneBtn, true);
    // Needs the caller's permission, a callback to run and a button in the art; if one is missing,
    // Done stands alone in the middle.
    const bool playAgain = showPlayAgainBtn_ && playAgainCB_ && playBtn_;
    if (!playAgain && _doneBtn && _smallPopupBG) {
        // Measured before it shrinks to grow in.
        _doneBtn->setX((_smallPopupBG->width() - _doneBtn->width()) / 2);
    }
    scaleIn(_doneBtn, 0);
    addTutorialArrow();
    if (playAgain) {
        playBtn_->setVisible(true);
        scaleIn(playBtn_, PLAY_AGAIN_DELAY_S);
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The reward box is held back while the buttons grow in. The timer was cleared above, so this
    // is the one step pending, and dispose() cancels it with the rest.
    timer_ = platform::MainLoop::instance().callAfter(REWARD_BOX_DELAY_MS, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            timer_ = 0;
            showRewardBox();
        }
    });
}

void SceneCompletePopupView::scaleIn(const std::shared_ptr<platform::Sprite>& button, double delay) {
    if (!button) {
        return;
    }
    // Starts at 0, so the width has to be read before this call.
    button->setScaleX(0);
    button->setScaleY(0);
    // Drawn from a cached bitmap while it grows.
    button->setCacheAsBitmap(true);
    auto tween = std::make_shared<platform::gpu::Tween>(
        static_cast<const void*>(button.get()), BUTTON_SCALE_S, platform::gpu::Transitions::EASE_OUT_ELASTIC);
    // The tween holds the button weakly: it doesn't keep it alive, and its steps do nothing once
    // the button is gone.
    std::weak_ptr<platform::Sprite> weak = button;
    tween->animate(
        "scale",
        [weak] {
            auto b = weak.lock();
            return b ? b->scaleX() : 0.0;
        },
        [weak](double v) {
            if (auto b = weak.lock()) {
                b->setScaleX(v);
                b->setScaleY(v);
            }
        },
        1);
    tween->setDelay(delay);
    // The cached bitmap serves the growing phase and is given up when the button has its full
    // size.
    tween->setOnComplete([weak] {
        if (auto b = weak.lock()) {
            b->setCacheAsBitmap(false);
        }
    });
    // Remembered so that dispose() can take unfinished tweens out of the juggler, which is shared
    // with other screens.
    buttonTweens_.push_back(tween);
    vess::ui::ToolkitJuggler::instance().add(tween);
}

void SceneCompletePopupView::showRewardBox() {
    // One box per tally: a further call leaves the first box and its sounds as they are.
    if (!rewardHolder_ || rewardBox_) {
        return;
    }
    rewardBox_ = r51core::assets::WaitingForAssetsSprite::create<SceneCompleRewardBox>(
        rewardHolder_, rewards_, first_, sceneVOList_, parts_.audio);
    if (auto area = rewardHolder_->getChildByName("area_mc")) {
        // The box takes the size and place of the holder's "area_mc" and becomes a child of that
        // same holder, from which it also reads its layout.
        rewardBox_->setSize(area->width(), area->height());
        rewardBox_->setX(area->x());
        rewardBox_->setY(area->y());
    }
    rewardHolder_->addChild(rewardBox_);
}

void SceneCompletePopupView::onScoreInfoClicked() {
    show(scoreDetail_, true);
}

void SceneCompletePopupView::onCloseScoreDetail(platform::Event*) {
    show(scoreDetail_, false);
}

// --- leaving

void SceneCompletePopupView::leaveWith(std::function<void()> callback) {
    // The last button pressed wins: Done after a refused Play again leaves with Done.
    leaveCallback_ = std::move(callback);
}

void SceneCompletePopupView::onDoneClicked(platform::Event*) {
    removeTutorialArrow();
    // Stored before closing, because dispose() picks the callback up and closing can lead straight
    // there.
    leaveWith(onContinueCB_);
    // Closing may release the last other reference to the view; this one keeps it alive to the end
    // of the method.
    auto keep = weak_from_this().lock();
    closeParentPopup();
    try {
        const auto value =
            r51core::managers::ABTestManager::instance().getABTestValueByKey("is_burstly_enabled");
        // Ads are on when the test has no value or when the value is the text "2", plain or inside
        // an object. A number 2 or another text switches them off.
        const bool adsOn = value.isUndefined() || value.isNull() ||
                           (value.isString() && value.asString() == "2") ||
                           (value.isObject() && value.has("value") && value.get("value").isString() &&
                            value.get("value").asString() == "2");
        if (adsOn && vess::managers::TutorialStatus::get().isTutorialPlayed("qel_kingdom_quest_3")) {
            vess::managers::nativeExtensions::BurstlyInfoManager::instance().showZone(
                vess::managers::nativeExtensions::BurstlyEnum::postgameInterstitial());
        }
    } catch (const std::exception& e) {
        // The ad never stands between the player and the map.
        log(r51core::R51LogLevel::LOG_LEVEL_DEBUG, std::string("post-game ad: ") + e.what(), "onDoneClicked");
    } catch (...) {
        log(r51core::R51LogLevel::LOG_LEVEL_DEBUG, "post-game ad failed", "onDoneClicked");
    }
}

void SceneCompletePopupView::onPlayAgainClicked(platform::Event*) {
    leaveWith(playAgainCB_);
    const auto scene = sceneVOList_.empty() ? nullptr : sceneVOList_.front();
    // Without a scene there are no requirements to check, and the tally closes at once.
    if (scene) {
        const std::string location = backend::VO::textOf(scene->location);
        if (!vess::managers::ItemTransactionManager::instance().hasEnoughRequirements(
                vess::managers::records::RecordItemLists::sceneRequirementList(*scene), false, &location)) {
            auto& queue = r51core::popups::PopupManager::instance();
            // Normal popups are held back while the scene is up; this one must show over the tally.
            queue.unsuppressCategory(VessPopupCategoryEnum::NORMAL_CATEGORY);
            auto popup = r51core::ui::UIComponent::create<vess::ui::popups::OutOfEnergyPopup>();
            // The origin is written as location and scene name with a colon between them.
            popup->setTriggerOrigin(location + ":" + backend::VO::textOf(scene->name));
            std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
            // The tally stays open beneath this popup, and the decision to leave is made when it
            // closes.
            popup->onCloseCallback = [this, weak] {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onOutOfEnergyClosed();
                }
            };
            queue.displayIndependantPopup(popup);
            return;
        }
    }
    auto keep = weak_from_this().lock();
    closeParentPopup();
}

void SceneCompletePopupView::onOutOfEnergyClosed() {
    // Takes back the release made in onPlayAgainClicked(), so normal popups are held back again
    // while the tally is up.
    r51core::popups::PopupManager::instance().suppressCategory(VessPopupCategoryEnum::NORMAL_CATEGORY);
    const auto scene = sceneVOList_.empty() ? nullptr : sceneVOList_.front();
    if (!scene) {
        return;
    }
    const std::string location = backend::VO::textOf(scene->location);
    // Checked again, because the energy may have changed while the popup was open. If it suffices,
    // the tally closes with the Play again callback stored earlier; if not, it stays and Done
    // still works.
    if (vess::managers::ItemTransactionManager::instance().hasEnoughRequirements(
            vess::managers::records::RecordItemLists::sceneRequirementList(*scene), false, &location)) {
        auto keep = weak_from_this().lock();
        closeParentPopup();
    }
}

// --- the gem pot of social scenes

void SceneCompletePopupView::onGemPotReward() {
    // Runs once, and only for a new whole level: 2.2 to 2.8 gives nothing, 2.8 to 3.0 gives the
    // reward of level 3.
    if (gemPotShown_ || std::floor(masterLevel_) <= std::floor(previousMastery_)) {
        return;
    }
    gemPotShown_ = true;
    const auto level = static_cast<std::int32_t>(std::floor(masterLevel_));
    const auto rule = vess::managers::RuleManager::instance().getSocialSceneMasteryRewardByLevel(level);
    const auto items = vess::util::common::ItemNotationParser::parse(std::string_view(rule.value_or("")));
    if (gemCount_) {
        // Only the first item is shown. With no items, or an empty first one, the text reads "X
        // 0".
        const auto amount =
            items.empty() || !items.front() ? 0 : static_cast<long long>(items.front()->amount);
        gemCount_->setText("X " + std::to_string(amount));
        gemCount_->setVisible(true);
    }
    const auto& layer = vess::ui::LayerEnum::popupTooltipLayer();
    if (!gemPotClip_ || !layer) {
        return;
    }
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(gemPotClip_);
    auto pot = r51core::ui::UIComponent::create<r51core::ui::UIComponent>(
        std::static_pointer_cast<platform::DisplayObject>(holder));
    // Hidden until it has its position, so it doesn't flash up in the wrong place.
    holder->setVisible(false);
    layer->addComponent(pot);
    // Bounds on the stage exist only while the marker is on it; otherwise the holder keeps its
    // initial position.
    if (pointer_ && pointer_->stage()) {
        const auto bounds = pointer_->getBounds(pointer_->stage());
        holder->setX(bounds.x);
        holder->setY(bounds.y);
    }
    holder->setVisible(true);
    gemPotClip_->setVisible(true);
    gemPot_ = pot;
    // It plays on the layer, outside the view: it ends and removes itself even after the tally closed.
    std::weak_ptr<CustomTextField> count = gemCount_;
    auto* clip = gemPotClip_.get();
    if (clip->totalFrames() >= GEM_COUNT_FRAME) {
        // Frame scripts count from 0 while gotoAndPlay() counts from 1, so frame 31 has index 30.
        // A shorter clip gets no such script.
        clip->addFrameScript(GEM_COUNT_FRAME - 1, [count] {
            if (auto tf = count.lock()) {
                tf->setText("");
                tf->setVisible(false);
            }
        });
    }
    std::weak_ptr<r51core::ui::Layer> weakLayer = layer;
    // The script owns `pot`, so the component doesn't depend on the view's gemPot_ while the clip
    // plays. The layer is held weakly and may be gone by the last frame.
    clip->addFrameScript(clip->totalFrames() - 1, [pot, clip, weakLayer]() mutable {
        clip->stop();
        clip->addFrameScript(GEM_COUNT_FRAME - 1, nullptr);
        clip->addFrameScript(clip->totalFrames() - 1, nullptr);
        if (auto l = weakLayer.lock()) {
            l->removeComponent(*pot);
        }
        if (pot->display()) {
            pot->display()->setVisible(false);
        }
        pot->dispose();
        pot.reset();
    });
    clip->gotoAndPlay(1);
}

void SceneCompletePopupView::dispose() {
    // A second call ends here, so the teardown and the leave callback run once.
    if (isDisposed()) {
        return;
    }
    // Pending steps go first, so that none of them meets a half-dismantled view.
    cancelPending();
    setSkip(false);
    sounds().Stop(BELL_SOUND);
    // Removed before the controller is disposed of, because the listener uses the view without a
    // check.
    starChanged_.remove();
    if (starController_) {
        starController_->dispose();
    }
    for (const auto& bar : starBars_) {
        if (bar) {
            bar->dispose();
        }
    }
    // The juggler is shared and outlives the view, so the button tweens are taken out one by one.
    for (const auto& tween : buttonTweens_) {
        vess::ui::ToolkitJuggler::instance().remove(tween.get());
    }
    buttonTweens_.clear();
    breakdown_.reset();
    if (rewardBox_) {
        rewardBox_->dispose();
        rewardBox_.reset();
    }
    if (board_) {
        board_->dispose();
        board_.reset();
    }
    // Moved into a local, which empties the member before the base teardown and keeps the callback
    // alive after it.
    auto leave = std::exchange(leaveCallback_, nullptr);
    PopupViewBase::dispose();
    // Runs last: the callback leads out of the tally and may start another scene, so nothing of
    // the view is touched after it.
    if (leave) {
        leave();
    }
}

} // namespace vess::HOG::ui::sceneComplete
