/*
 * Runs a conversation as a chain of steps driven by taps, action ends and view reports. `init`
 * turns the quest text into a queue of lines, asks for the views its speakers need and takes the
 * UI blocker; once the awaited views have reported, `showView` starts and `showNextDialog` takes
 * one line at a time from the queue. A spoken line waits for a tap, an action line for the end of
 * its action. `closeThisPopup` and `onGameReloading` are the two ways out, and `ended_` is the
 * flag that turns later reports into no-ops.
 */
#include "vess/ui/popups/AnimatedConversationPopup.h"

#include <iterator>
#include <set>
#include <utility>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Multitouch.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/audio/AudioObject.h"
#include "vess/common/AudioPaths.h"
#include "vess/datatypes/ConversationCharacters.h"
#include "vess/datatypes/VessConversationTagEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/quests/ui/components/IConversationView.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/ConversationParts.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/stage3DEffects/KingdomArcs.h"

namespace vess::ui::popups {

namespace {

using datatypes::ConversationCharacters;
using datatypes::Dialog;
using datatypes::VessConversationTagEnum;
using vess::events::QuestEvent;

void log(const std::string& line) {
    platform::trace("AnimatedConversationPopup: " + line);
}

} // namespace

// Only stores its arguments: `weak_from_this()` is still empty during construction, so everything
// that registers a callback waits for `init`.
AnimatedConversationPopup::AnimatedConversationPopup(const std::shared_ptr<VessPopup>& proxyPopup,
                                                     MacroQuest macroQuestVO, std::function<void()> onCloseCB,
                                                     bool isIntro, std::vector<std::string> categories,
                                                     bool showOverUI, bool useUITransparency)
    : proxyPopup_(proxyPopup), _macroQuestVO(std::move(macroQuestVO)), _onCloseCB(std::move(onCloseCB)),
      _isIntro(isIntro), showOverUI_(showOverUI), useUITransparency_(useUITransparency) {
    static_cast<void>(categories);
}

// Besides stopping the timers, this takes down a spinner that is still on screen.
AnimatedConversationPopup::~AnimatedConversationPopup() {
    cancelLoaderTimer();
    auto& loop = platform::MainLoop::instance();
    loop.cancel(zoomTimeout_);
    loop.cancel(closePoll_);
}

std::string AnimatedConversationPopup::getCharacterConversationArtURL(const std::string& character) {
    return ConversationCharacters::artURL(character);
}

// The lock is held for the whole call, so the player survives even if the call drops its last
// other owner. It must be used on an object already owned by a shared_ptr; otherwise the weak
// pointer is empty and the call never runs.
std::function<void()> AnimatedConversationPopup::whileAlive(std::function<void()> call) {
    std::weak_ptr<AnimatedConversationPopup> weak = weak_from_this();
    return [weak, call = std::move(call)] {
        if (auto self = weak.lock()) {
            call();
        }
    };
}

// The order matters: the lines must be parsed before `prepareViews` can collect their speakers,
// and the listeners must be in place before the first line can be shown.
void AnimatedConversationPopup::init() {
    setUpDialogs();
    prepareViews();
    VessUIManager::instance().enableUIBlocker(true);
    blockerHeld_ = true;
    next_ = addEventListener(QuestEvent::SHOW_NEXT_DIALOG, [this](platform::Event& e) { onNext(e); });
    skip_ = addEventListener(QuestEvent::SKIP_ALL_DIALOGS, [this](platform::Event& e) { onSkipAll(e); });
    auto& audio = audio::AudioManager::instance();
    audio.CreateAudio(NEXT_SOUND);
    audio.CreateAudio(SKIP_SOUND);
    std::weak_ptr<AnimatedConversationPopup> weak = weak_from_this();
    // This listener sits on a global bus that outlives the player, hence the weak pointer; the two
    // above are registered on the player itself.
    reloading_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        GAME_RELOADING, [weak](platform::Event& e) {
            if (auto self = weak.lock()) {
                self->onGameReloading(e);
            }
        });
    // A view may report ready while `prepareViews` is still running. `onViewReady` then only
    // counts it down, and the check below starts the conversation. The same check starts one that
    // has no speakers and so waits for no view.
    initDone_ = true;
    if (viewsPending_ == 0 && !ended_) {
        onDialogsAreReady();
    }
}

void AnimatedConversationPopup::parseDialogs(const std::string& text) {
    auto lines = Dialog::parseDialogs(text);
    dialogs_.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    createLineSounds();
}

void AnimatedConversationPopup::setUpDialogs() {
    if (!_macroQuestVO) {
        parseDialogs("");
        return;
    }
    parseDialogs(_isIntro ? _macroQuestVO->intro() : _macroQuestVO->outro());
}

// Requests the sounds ahead of time. Loading does not delay the conversation: a line reached
// before its sound has arrived is shown without it.
void AnimatedConversationPopup::createLineSounds() {
    auto& audio = audio::AudioManager::instance();
    std::weak_ptr<AnimatedConversationPopup> weak = weak_from_this();
    for (const auto& line : dialogs_) {
        if (!line.sfx || line.sfx->empty()) {
            continue;
        }
        // The key becomes part of a path, so it is checked before the path is built.
        if (!ConversationCharacters::isSafeKey(*line.sfx)) {
            log("sound key \"" + *line.sfx + "\" is not letters, digits and _: the line stays silent");
            continue;
        }
        const std::string key = *line.sfx;
        audio.CreateAudio(common::AudioPaths::getSFXPathByKey(key), audio::AudioConstants::SOUND,
                          [weak, key](const std::string&) {
                              auto self = weak.lock();
                              if (!self) {
                                  return;
                              }
                              // The callback searches by key instead of keeping a reference to a
                              // line, because lines leave the queue as they are shown. One report
                              // marks each queued line with that key, so two lines sharing a sound
                              // are both covered.
                              for (auto& waiting : self->dialogs_) {
                                  if (waiting.sfx == key) {
                                      waiting.sfxLoaded = true;
                                  }
                              }
                          });
    }
}

// Sorts the speakers into two sets, so that a speaker with many lines is asked for once and each
// kind gets at most one view. Lines by "anna", "_bob" and "anna" give the sets {anna} and {_bob},
// hence two views to wait for.
void AnimatedConversationPopup::prepareViews() {
    std::set<std::string> stillKeys;
    std::set<std::string> animatedKeys;
    for (const auto& line : dialogs_) {
        if (line.character) {
            (ConversationCharacters::isAnimated(*line.character) ? animatedKeys : stillKeys)
                .insert(*line.character);
        }
    }
    auto& parts = ConversationParts::current();
    // Each view gets its own flag, so a view that reports twice is counted once. Without it, a
    // double report from one view could bring the count to 0 while the other is still loading.
    auto readyOnce = [this] {
        auto reported = std::make_shared<bool>(false);
        std::weak_ptr<AnimatedConversationPopup> weak = weak_from_this();
        return [weak, reported] {
            if (*reported) {
                return;
            }
            *reported = true;
            if (auto self = weak.lock()) {
                self->onViewReady();
            }
        };
    };
    auto adopt = [this](View view, const std::set<std::string>& keys) {
        views_.push_back(view);
        for (const auto& key : keys) {
            characterViewMap_[key] = view;
        }
    };
    if (!stillKeys.empty()) {
        // Counted before the view is made, since the factory may call the ready callback before it
        // returns.
        ++viewsPending_;
        if (parts.makeNativeView) {
            _conversationNativeView =
                parts.makeNativeView({stillKeys.begin(), stillKeys.end()}, this, readyOnce());
        }
        if (_conversationNativeView) {
            adopt(_conversationNativeView, stillKeys);
        } else {
            // No view means no report to wait for, so the count is taken back. `viewMissing_`
            // carries the failure to `onDialogsAreReady`, which decides what happens once nothing
            // is pending.
            --viewsPending_;
            viewMissing_ = true;
        }
    }
    if (!animatedKeys.empty()) {
        ++viewsPending_;
        if (parts.makeStage3DView) {
            _conversationView = parts.makeStage3DView({animatedKeys.begin(), animatedKeys.end()}, this,
                                                      readyOnce(), showOverUI_, useUITransparency_);
        }
        if (_conversationView) {
            adopt(_conversationView, animatedKeys);
        } else {
            --viewsPending_;
            viewMissing_ = true;
        }
    }
    // Views that reported while being made have already lowered the count, so no timer is started
    // when nothing is left to wait for.
    if (viewsPending_ > 0) {
        loaderTimer_ = platform::MainLoop::instance().callAfter(
            LOADER_DELAY_MS, whileAlive([this] {
                // The timer has fired, so its id is cleared before anything else;
                // `cancelLoaderTimer` takes a nonzero id as a timer still running.
                loaderTimer_ = 0;
                if (ended_) {
                    return;
                }
                spinnerShown_ = true;
                auto& parts = ConversationParts::current();
                if (parts.showSpinner) {
                    parts.showSpinner();
                } else {
                    overlays::WorldLoadingScreen::instance().attachToStage();
                }
            }));
    }
}

// Covers both stages of the wait: before the delay has passed it stops the timer, afterwards it
// removes the spinner. Calling it again does nothing.
void AnimatedConversationPopup::cancelLoaderTimer() {
    if (loaderTimer_ != 0) {
        platform::MainLoop::instance().cancel(loaderTimer_);
        loaderTimer_ = 0;
    }
    if (spinnerShown_) {
        spinnerShown_ = false;
        auto& parts = ConversationParts::current();
        if (parts.hideSpinner) {
            parts.hideSpinner();
        } else {
            overlays::WorldLoadingScreen::instance().removeFromStage();
        }
    }
}

// The first report already ends the spinner wait, even when a second view is pending; the
// conversation itself starts only when the count reaches 0 and `init` has finished.
void AnimatedConversationPopup::onViewReady() {
    if (ended_) {
        return;
    }
    --viewsPending_;
    cancelLoaderTimer();
    if (viewsPending_ == 0 && initDone_) {
        onDialogsAreReady();
    }
}

void AnimatedConversationPopup::onDialogsAreReady() {
    if (viewMissing_) {
        // Without its view a speaker has nowhere to talk and nobody could tap on: the conversation
        // ends as skipped rather than holding the blocker for good.
        log("a conversation view could not be made: the conversation ends as skipped");
        closeThisPopup();
        return;
    }
    showView();
}

void AnimatedConversationPopup::showView() {
    if (ended_ || started_) {
        return;
    }
    started_ = true;
    // The previous mode is read before it is overwritten, so that `restoreInputMode` can put it
    // back at either way out.
    savedInputMode_ = platform::Multitouch::inputMode();
    platform::Multitouch::setInputMode(platform::Multitouch::NONE);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(QuestEvent::QUEST_DIALOGUE_STARTED));
    showNextDialog();
}

void AnimatedConversationPopup::onSkipAll(platform::Event& event) {
    if (ended_) {
        return;
    }
    audio::AudioManager::instance().Play(SKIP_SOUND);
    closeThisPopup(&event);
}

void AnimatedConversationPopup::onNext(platform::Event& event) {
    static_cast<void>(event);
    // A tap before the first line or on an action line's hidden box is not a step.
    if (ended_ || !started_ || !currentDialog_ || currentDialog_->isAction()) {
        return;
    }
    audio::AudioManager::instance().Play(NEXT_SOUND);
    showNextDialog();
}

// Takes the next line off the queue and shows or runs it; an empty queue ends the conversation.
// Action lines come back here through `onEnd`, so several in a row run without a tap.
void AnimatedConversationPopup::showNextDialog() {
    if (ended_) {
        return;
    }
    if (dialogs_.empty()) {
        onEndConversation();
        return;
    }
    Dialog line = std::move(dialogs_.front());
    dialogs_.pop_front();
    // A line with no speaker, or one whose speaker has no view, leaves the current view active.
    // Views are switched only when the speaker belongs to a different one, so two speakers sharing
    // a view cause no hide and show.
    if (line.character) {
        const auto found = characterViewMap_.find(*line.character);
        View view = found == characterViewMap_.end() ? nullptr : found->second;
        if (view && view != activeView_) {
            if (activeView_) {
                activeView_->hideView();
            }
            view->showView();
            activeView_ = view;
        }
    }
    if (activeView_) {
        // Undoes the hiding done by a preceding action line, which may have left this same view
        // invisible.
        activeView_->setVisible(true);
    }
    // `onNext` reads this to tell a spoken line from an action, so it is set before the line is
    // shown or its action started.
    currentDialog_ = line;
    playLineSound(line);
    if (!line.isAction()) {
        if (activeView_) {
            activeView_->showDialog(line.character.value_or(""), line.dialogText);
        }
        return;
    }
    if (activeView_) {
        activeView_->setVisible(false);
    }
    const auto [key, value] = VessConversationTagEnum::parseTag(*line.customAction);
    // An action may end inside `runAction`, later, or more than once. The flag is shared between
    // the callback and the code below, so the conversation advances exactly one step for this
    // action whichever comes first.
    auto continued = std::make_shared<bool>(false);
    auto onEnd = whileAlive([this, continued] {
        if (*continued) {
            return;
        }
        *continued = true;
        showNextDialog();
    });
    // An action that was not run will not report an end, so the conversation moves on from here.
    if (!runAction(key, value, onEnd)) {
        if (!*continued) {
            *continued = true;
            showNextDialog();
        }
    }
}

// The loaded flag is tested first, which spares the manager lookup for a sound that has not
// reported; the object's own state then has the final say.
void AnimatedConversationPopup::playLineSound(const Dialog& line) const {
    if (!line.sfx || !line.sfxLoaded) {
        return;
    }
    auto& audio = audio::AudioManager::instance();
    const std::string path = common::AudioPaths::getSFXPathByKey(*line.sfx);
    // The manager answers "ready" at once for a sound it already holds, loaded or not: ask it.
    const auto object = audio.getAudioObject(path, audio::AudioConstants::SOUND);
    if (object && object->IsReady()) {
        audio.Play(path);
    }
}

// Answering true is a promise that `onEnd` will be called by the action; on false the caller
// continues by itself.
bool AnimatedConversationPopup::runAction(const std::string& key, const std::string& value,
                                          std::function<void()> onEnd) {
    if (key == VessConversationTagEnum::ZOOM_BUILDING) {
        auto target = zoomTarget(value);
        if (!target) {
            return false;
        }
        // These two fields are read together: a building with `zoomComplete_` false means a zoom
        // is running, which delays the close callback and keeps the reload listener. The building
        // stays set after the zoom, so the flag alone tells that it is over.
        highlightedBuilding_ = target;
        zoomComplete_ = false;
        auto& loop = platform::MainLoop::instance();
        loop.cancel(zoomTimeout_);
        // Reached from the completion event or from the timeout, and the first one wins. The zoom
        // must be marked complete before `onEnd` runs: `onEnd` may show a next line that starts
        // another zoom, and marking afterwards would end that new zoom at once and drop its
        // listener.
        auto finish = [this, onEnd] {
            if (zoomComplete_) {
                return;
            }
            onStructureTransitionCompleted();
            onEnd();
        };
        zoomDone_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
            events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED, [finish](platform::Event&) { finish(); });
        // A zoom that never reports its end would hold the conversation and the close for good.
        zoomTimeout_ =
            loop.callAfter(ZOOM_TIMEOUT_MS, whileAlive([this, finish] {
                               zoomTimeout_ = 0;
                               log("the zoom to a building did not end within 5 s: it counts as ended");
                               finish();
                           }));
        // Started last, so that a completion reported during this call already finds its listener.
        target->showMe();
        return true;
    }
    using Arcs = vess::ui::stage3DEffects::KingdomArcs;
    if (key == VessConversationTagEnum::SHOW_KINGDOM_UNLOCK_EFFECT) {
        // Without a macro quest it runs as for an ordinary quest.
        const bool t4 = _macroQuestVO && _macroQuestVO->isT4Quest();
        if (t4) {
            // The revealed hidden kingdom stays invisible on the world map until its effect ends.
            onEnd = [end = std::move(onEnd)] {
                vess::managers::T4KingdomManager::instance().onIslandUnlockAnimationComplete();
                if (end) {
                    end();
                }
            };
        }
        Arcs::playKingdomUnlockEffect(std::move(onEnd));
        return true;
    }
    if (key == VessConversationTagEnum::SHOW_QOV_REVISIT_EFFECT) {
        Arcs::playRevisitQovEffect(value, std::move(onEnd));
        return true;
    }
    if (key == VessConversationTagEnum::SHOW_REVISIT_CHILDHOOD_HISTORY_EFFECT) {
        Arcs::playRevisitChildhoodHistoryEffect(value, std::move(onEnd));
        return true;
    }
    if (key == VessConversationTagEnum::SHOW_REVISIT_DAY_EFFECT) {
        Arcs::playRevisitDayEffect(value, std::move(onEnd));
        return true;
    }
    log("unknown action \"" + key + "\" is not run");
    return false;
}

// With an island active, a building without a base type is refused, because its island can't be
// compared. A null result makes the zoom action count as not run, and the conversation goes on.
std::shared_ptr<backend::seams::IStructureEntity>
AnimatedConversationPopup::zoomTarget(const std::string& baseKey) const {
    auto entity = managers::structures::PlayerStructureManager::instance().getStructureByBaseId(baseKey);
    if (!entity) {
        return nullptr;
    }
    const auto& active = managers::islands::UserIslandManager::instance().getActiveIsland();
    if (!active) {
        return entity;
    }
    const auto base = entity->structureBaseTypeVO();
    if (!base || backend::VO::textOf(base->island_key) != *active) {
        return nullptr;
    }
    return entity;
}

// Ends the zoom wait from either side: dropping the listener and cancelling the timeout keeps the
// other source from reporting the same zoom later. It is harmless when no zoom is running.
void AnimatedConversationPopup::onStructureTransitionCompleted() {
    zoomComplete_ = true;
    zoomDone_.reset();
    if (zoomTimeout_ != 0) {
        platform::MainLoop::instance().cancel(zoomTimeout_);
        zoomTimeout_ = 0;
    }
}

void AnimatedConversationPopup::onEndConversation(platform::Event* event) {
    closeThisPopup(event);
}

void AnimatedConversationPopup::closeThisPopup(platform::Event* event) {
    static_cast<void>(event);
    if (ended_) {
        return;
    }
    // Set before any outside code is called, so that a listener or the closing proxy that calls
    // back into this method returns at the check above.
    ended_ = true;
    // Closing the proxy releases the proxy's hold on this player: the steps after it need it alive.
    const auto self = weak_from_this().lock();
    disposeViews();
    restoreInputMode();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    bus.dispatchEvent(platform::Event(QuestEvent::QUEST_DIALOGUE_ENDED));
    bus.dispatchEvent(platform::Event(QuestEvent::QUEST_SHOW_NEXT_CTA));
    stopListening();
    cancelLoaderTimer();
    if (auto proxy = proxyPopup_.lock()) {
        proxy->closePopup();
    }
    // The blocker is released only after the proxy was told to close, and the close callback comes
    // last, when the views, the input mode and the blocker are already given back.
    releaseBlocker();
    callCloseWhenZoomDone();
}

// Polls until the running zoom is over, then calls back. If the conversation is skipped 1.5 s into
// a zoom that ends at 3 s, the check at 2.5 s waits again and the one at 3.5 s makes the call.
void AnimatedConversationPopup::callCloseWhenZoomDone() {
    if (highlightedBuilding_ && !zoomComplete_) {
        closePoll_ = platform::MainLoop::instance().callAfter(CLOSE_POLL_MS, whileAlive([this] {
                                                                  closePoll_ = 0;
                                                                  callCloseWhenZoomDone();
                                                              }));
        return;
    }
    if (closeCalled_) {
        return;
    }
    closeCalled_ = true;
    reloading_.reset();
    // The callback is moved out of the member before it runs, so it can't be reached a second time
    // and what it captured is freed afterwards.
    if (auto call = std::exchange(_onCloseCB, nullptr)) {
        call();
    }
}

// Gives back the same things as a normal close, but sends no quest events and never runs the close
// callback.
void AnimatedConversationPopup::onGameReloading(platform::Event& event) {
    static_cast<void>(event);
    if (ended_) {
        // The close may still wait on a zoom: a reload ends that wait without the callback.
        closeCalled_ = true;
        platform::MainLoop::instance().cancel(closePoll_);
        closePoll_ = 0;
        onStructureTransitionCompleted();
        return;
    }
    ended_ = true;
    // Set before the proxy closes, so that no path reached from there can still run the callback.
    closeCalled_ = true;
    const auto self = weak_from_this().lock();
    disposeViews();
    restoreInputMode();
    stopListening();
    cancelLoaderTimer();
    onStructureTransitionCompleted();
    if (auto proxy = proxyPopup_.lock()) {
        proxy->closePopup();
    }
    releaseBlocker();
}

// The active view is hidden before the views are disposed. Disposing covers each view that was
// made, including one that never got to speak.
void AnimatedConversationPopup::disposeViews() {
    if (activeView_) {
        activeView_->hideView();
    }
    for (const auto& view : views_) {
        view->disposeUI();
    }
}

// Taking the saved mode out makes a second call do nothing. If the conversation ended before
// `showView`, there is no saved mode and the current one is left alone.
void AnimatedConversationPopup::restoreInputMode() {
    if (auto mode = std::exchange(savedInputMode_, std::nullopt)) {
        platform::Multitouch::setInputMode(*mode);
    }
}

void AnimatedConversationPopup::stopListening() {
    next_.reset();
    skip_.reset();
    // The reload listener stays while the close waits on a zoom, so that a reload ends that wait.
    if (!highlightedBuilding_ || zoomComplete_) {
        reloading_.reset();
    }
}

// The flag pairs one release with the one hold taken in `init`, so a repeated call can't release
// the blocker twice.
void AnimatedConversationPopup::releaseBlocker() {
    if (blockerHeld_) {
        blockerHeld_ = false;
        VessUIManager::instance().enableUIBlocker(false);
    }
}

} // namespace vess::ui::popups
