/*
 * Launches tutorials by key and drives their steps one at a time, with the manager itself as the
 * event bus. A step's end arrives as a STEP_COMPLETED event, which moves the position and starts
 * the next step or ends the tutorial. Definitions come from the XML parser, progress from two
 * bitfields plus the keys saved since the last start-up. Steps, chains and ends nest inside one
 * another's calls, so state is set before an event goes out and definitions are copied before they
 * are acted on. Rising numbers for runs, intros and start-ups let late callbacks be told from
 * current ones.
 */
#include "vess/tutorial/TutorialManager.h"

#include <string>
#include <utility>

#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/UserState.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/events/CraftButtonClickEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/events/UserIslandsEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/AssetPreloader.h"
#include "vess/quests/managers/QuestFlowUISequenceController.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/tutorial/SaveTutorialState.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial {

namespace {

using datatypes::TutorialEnum;
using datatypes::TutorialsVO;
using events::TutorialEvent;

// Built on first use and then shared, so adding, removing and dispatching name the same type
// without making a new string each time.
const std::string& stepCompletedType() {
    static const std::string type(TutorialEvent::STEP_COMPLETED);
    return type;
}
const std::string& hintShownType() {
    static const std::string type(TutorialEvent::HINT_SHOWN);
    return type;
}
// Event type for the separate saveFailedHooks_ dispatcher; it does not appear on the tutorial bus.
const std::string SAVE_FAILED = "tutorial_save_failed";
constexpr std::uint32_t FACEBOOK_BIT = 1;
constexpr const char* HUB_ISLAND = "davave";
constexpr const char* NUF_START_KEY = "nuf_part_1";
// The new-user flow's two parts, as bit values of the new-user field.
constexpr std::int32_t NUF_PART_1_DONE = TutorialEnum::NUF_PART_1_MASK;
constexpr std::int32_t NUF_PART_2_DONE = TutorialEnum::NUF_PART_2_MASK;

// The runtime's number rule: absent or empty is 0, a number text is truncated and wrapped to 32 bits,
// anything else (words, NaN) is 0.
std::int32_t bitfieldOf(const platform::amf::Value& value) {
    // Undefined, null, boolean and object values stop here, so only numbers and texts are
    // converted.
    if (!value.isNumber() && !value.isString()) {
        return 0;
    }
    if (value.isString() && value.asString().empty()) {
        return 0;
    }
    return value.asInt(0);
}

// No active island counts as the world map, just as the name "world" does.
bool isWorld(const std::optional<std::string>& island) {
    return !island || *island == "world";
}

} // namespace

TutorialManager::TutorialManager() {
    utils::installTutorialStepRows(stepTable_);
}

TutorialManager::~TutorialManager() = default;

// Clears what reset() leaves standing: readiness, both bitfields, the scene flag and the parts
// handed in from outside. Hub steps, intro parts, the sender and the hint popup maker must be set
// again afterwards. The saved keys and the parser are not touched here.
void TutorialManager::forgetProcessState() {
    ready_ = false;
    _tutorialNewUser = 0;
    _tutorialInteractive = 0;
    _tutorialScenePlayed = true;
    lsdTutorialState = LSD_NOT_TRIGGERED;
    messageCenterPopup.reset();
    sceneSelectorPopup.reset();
    sender_ = nullptr;
    hintPopupMaker_ = nullptr;
    hubSteps_ = {};
    introParts_ = {};
    _currtutorialVO.reset();
    // Clearing first also drops rows that were added through stepTable(); only the standard ones
    // come back.
    stepTable_.clear();
    utils::installTutorialStepRows(stepTable_);
    // reset() does not take this registration down, so it is dropped here.
    r51core::managers::GlobalEventManager::instance().removeEventListener(
        events::CraftButtonClickEvent::CRAFT_BUTTON_CLICK, this, &TutorialManager::onCraftButtonClick);
}

// --- life cycle and progress

void TutorialManager::setTutorialStatus(const std::string& interactive, const std::string& newUser) {
    // Wrapped as values so that launch parameters and profile fields go through the same number
    // rule.
    setTutorialStatusFromProfile(platform::amf::Value(interactive), platform::amf::Value(newUser));
}

// Overwrites both fields rather than merging. A new-user value of "6" is 2 | 4, so both parts
// count as saved. initialize() reads the interactive field to decide which triggers to arm, so a
// value set after it does not disarm one.
void TutorialManager::setTutorialStatusFromProfile(const platform::amf::Value& interactive,
                                                   const platform::amf::Value& newUser) {
    _tutorialInteractive = bitfieldOf(interactive);
    _tutorialNewUser = bitfieldOf(newUser);
}

void TutorialManager::initialize() {
    _tutorialPlaying = false;
    _key.reset();
    _numberOfStepsCompleted = 0;
    _numberOfStepsRemaining = 0;
    _countOfSteps = 0;
    _tutorailData.reset();
    _tutorialPlayed.clear();
    _currtutorialVO.reset();
    currentAction_.reset();
    runId_ = 0;

    // Stored in the member before its initialize() is called, so that a callback arriving at once
    // already finds this parser as the current one.
    _tutorialXmlParser = std::make_shared<TutorialXmlParser>();
    // Held weakly in the callback: a parser that stored a strong pointer to itself would keep
    // itself alive.
    std::weak_ptr<TutorialXmlParser> parser = _tutorialXmlParser;
    _tutorialXmlParser->initialize([this, parser] {
        // A parser of an earlier start-up that finishes late announces nothing.
        if (parser.lock() == _tutorialXmlParser) {
            onParsed();
        }
    });

    auto& global = r51core::managers::GlobalEventManager::instance();
    if (!isTutorialPlayed(std::string(TutorialEnum::OSTREL_CART_CRAFT_TUTORIAL))) {
        // Registered by identity, so a second arming is the same registration.
        global.addEventListener(events::CraftButtonClickEvent::CRAFT_BUTTON_CLICK, this,
                                &TutorialManager::onCraftButtonClick);
    }
    // This trigger listens on the manager's own bus and is removed by reset(), unlike the craft
    // trigger on the global one.
    if (!isTutorialPlayed(std::string(TutorialEnum::ACTIVATE_HINT_ARROW))) {
        addEventListener(hintShownType(), this, &TutorialManager::onHintShown);
    }
    deviceWord_ = r51core::managers::DeviceConfigManager::instance().getDeviceTypeBI();
}

// Replacing the parser also makes a load still under way from initialize() stale, since its
// callback compares itself with the current parser. The cached table is dropped so that the next
// fetch reads the new definitions.
void TutorialManager::takeDefinitions(std::shared_ptr<TutorialXmlParser> parser) {
    _tutorialXmlParser = std::move(parser);
    _tutorailData.reset();
    onParsed();
}

void TutorialManager::onParsed() {
    // Set before the event, so a listener that asks isReady() gets true. The table itself is not
    // fetched until a launch, a trigger or a forced save needs it.
    ready_ = true;
    dispatchEvent(TutorialEvent(std::string(TutorialEvent::TUTORIAL_MANAGER_READY)));
}

void TutorialManager::reset() {
    // Sent before anything is cleared, so listeners still find the run's state in place.
    dispatchEvent(TutorialEvent(std::string(TutorialEvent::TUTORIALS_RESET_EVENT)));
    _tutorialPlaying = false;
    _key.reset();
    _tutorailData.reset();
    _tutorialXmlParser.reset();
    _tutorialPlayed.clear();
    _numberOfStepsCompleted = 0;
    _numberOfStepsRemaining = 0;
    _countOfSteps = 0;
    removeEventListener(stepCompletedType(), this, &TutorialManager::onStepCompleted);
    removeEventListener(hintShownType(), this, &TutorialManager::onHintShown);
    // Every action of the run heard the reset; whatever end one still sends belongs to no run.
    currentAction_.reset();
    runId_ = 0;
    lastRun_ = {};
    // Saves sent earlier carry the old number. One sent in start-up 4 that answers after this has
    // made it 5 fails isOfThisStartUp() and leaves the new pending count alone.
    ++startUp_;
    pendingSaves_ = 0;
    switchedView_.reset();
    // An intro cut short: its video and welcome answer nothing, and the soft restart takes their
    // displays down with the rest.
    ++intro_;
    introIsland_.reset();
    disposeIntroVideo_ = nullptr;
}

std::string TutorialManager::definitionsError() const {
    // Empty can also mean that there is no parser, as between reset() and the next initialize().
    return _tutorialXmlParser ? _tutorialXmlParser->lastError() : std::string();
}

// --- questions

bool TutorialManager::isFirstTutorialPlayed() const {
    // Both bits are required: a field of 2 gives 2 & 6 = 2, which is not 6, so the flow is still
    // unfinished.
    constexpr std::int32_t both = NUF_PART_1_DONE | NUF_PART_2_DONE;
    return (_tutorialNewUser & both) == both;
}

bool TutorialManager::isTutorialPlayed(const std::string& key) const {
    // The mask check below reads only the interactive field, which says nothing about the new-user
    // flow's progress.
    if (key == "new_user_part1") {
        throw platform::Error("use isFirstTutorialPlayed for this check");
    }
    // A key saved in this start-up counts at once, before the server has confirmed it.
    if (_tutorialPlayed.count(key) != 0) {
        return true;
    }
    const std::int32_t mask = TutorialEnum::getTutorialMask(key);
    // A key without a mask must leave here: the comparison below would be 0 == 0 and call it
    // played.
    if (mask == 0) {
        return false;
    }
    // A mask of several bits needs them all. With mask 3 and field 1 the result is 1, so the
    // tutorial is not played.
    return (_tutorialInteractive & mask) == mask;
}

// --- launching and ending

void TutorialManager::fetchTable() {
    // Without a parser the cached table stays as it is. With one the map is replaced, so a pointer
    // from findTutorial() must not be kept across this call.
    if (_tutorialXmlParser) {
        _tutorailData = _tutorialXmlParser->getTutorialData();
    }
}

const TutorialsVO* TutorialManager::findTutorial(const std::string& key) {
    // No table yet looks the same to callers as an unknown key, so a launch before any definitions
    // are loaded is refused, not queued.
    if (!_tutorailData) {
        return nullptr;
    }
    const auto it = _tutorailData->find(key);
    return it == _tutorailData->end() ? nullptr : &it->second;
}

bool TutorialManager::tryLaunchingTutorial(const std::string& key) {
    if (_tutorialPlaying) {
        return false;
    }
    fetchTable();
    if (findTutorial(key) == nullptr) {
        platform::trace("tutorial doesn't exist---" + key);
        return false;
    }
    if (isTutorialPlayed(key)) {
        platform::trace("tried to start a tutorial which is already played");
        return false;
    }
    // Set only after the checks, so a refused launch leaves the previous key in place.
    setKey(key);
    _numberOfStepsCompleted = 0;
    loadTutorialSounds();
    return startTutorial(key);
}

void TutorialManager::launchNUF() {
    if (_tutorialPlaying) {
        return;
    }
    fetchTable();
    std::string key;
    // The first part's bit is tested first. Field 0 gives part 1, field 2 gives part 2, field 6
    // gives nothing, and field 4 still gives part 1.
    if ((_tutorialNewUser & NUF_PART_1_DONE) == 0) {
        key = std::string(TutorialEnum::NUF_PART_1_KEY);
    } else if ((_tutorialNewUser & NUF_PART_2_DONE) != 0) {
        return;
    } else {
        key = std::string(TutorialEnum::NUF_PART_2_KEY);
    }
    setKey(key);
    _numberOfStepsCompleted = 0;
    loadTutorialSounds();
    startTutorial(key);
}

void TutorialManager::playFirstIntroVideo(const std::function<void()>& removeSplashScreen) {
    // Each call takes a new number, which turns the callbacks of an earlier intro into no-ops.
    const std::uint64_t intro = ++intro_;
    // Captures a copy, because the parameter is a reference and the player may call this after the
    // function has returned.
    auto removeSplash = [removeSplashScreen] {
        if (removeSplashScreen) {
            removeSplashScreen();
        }
    };
    if ((_tutorialNewUser & NUF_PART_1_DONE) != 0) {
        removeSplash();
        introComplete(intro);
        return;
    }
    managers::util::AssetPreloader::instance().preloadDavaveDialogueAssets();
    if (managers::UserSocialNetworksManager::instance().isSocialNetworkDataSaved(FACEBOOK_BIT)) {
        removeSplash();
        introComplete(intro);
        return;
    }
    trackStepWithPlatform("video_start", "0.5");
    if (!introParts_.playIntroVideo) {
        platform::trace("TutorialManager: no intro video player; the intro goes on without it");
        removeSplash();
        introComplete(intro);
        return;
    }
    auto dispose = introParts_.playIntroVideo(removeSplash, [this, intro] { introComplete(intro); });
    // The player's callbacks may run inside the call above, and a reset or another intro there
    // raises intro_. The disposer is kept only while this intro is still the current one, so it
    // cannot replace a newer one's.
    if (intro == intro_) {
        disposeIntroVideo_ = std::move(dispose);
    }
}

void TutorialManager::introComplete(std::uint64_t intro) {
    if (intro != intro_) {
        return;
    }
    // Asked again because the account may have been saved while the video played. On this path the
    // video is not disposed here but in onIntroIslandLoaded(), once the hub is there.
    if (managers::UserSocialNetworksManager::instance().isSocialNetworkDataSaved(FACEBOOK_BIT)) {
        continueToGame(intro);
        return;
    }
    disposeIntroVideo();
    if ((_tutorialNewUser & NUF_PART_1_DONE) != 0 || !introParts_.showWelcomePopup) {
        continueToGame(intro);
        return;
    }
    introParts_.showWelcomePopup([this, intro] { continueToGame(intro); });
}

void TutorialManager::continueToGame(std::uint64_t intro) {
    // The welcome's start may come twice (a double tap) or after a soft restart.
    if (intro != intro_ || introIsland_.active()) {
        return;
    }
    auto& preloader = managers::util::AssetPreloader::instance();
    if (introParts_.showLoadingScreen) {
        introParts_.showLoadingScreen(preloader.assetsToDownloadArray());
    }
    // Registered before the switch, so an event sent from inside switchToIslandView() is not
    // missed. The active handle also serves as the latch that stops a second start above.
    introIsland_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::UserIslandsEvent::ISLAND_LOADED, [this](platform::Event&) { onIntroIslandLoaded(); });
    auto& islands = managers::islands::UserIslandManager::instance();
    // A false answer alone does not show that the hub is on screen, so the active island and the
    // view type are checked too.
    if (!islands.switchToIslandView(std::string(HUB_ISLAND)) && islands.getActiveIsland() == HUB_ISLAND &&
        r51core::ui::ViewManager::instance().currentViewType() ==
            managers::islands::UserIslandManager::GAME_ISLAND_VIEW) {
        // Already on the hub: no "IslandLoaded" is coming, and the loading screen would stay up.
        onIntroIslandLoaded();
    }
}

void TutorialManager::onIntroIslandLoaded() {
    // The order matters: the flow's first steps have started when the HUD goes.
    introIsland_.reset();
    // The listener is already gone, so an island load caused by the flow's own steps does not come
    // back here.
    launchNUF();
    if (introParts_.hideWorldHud) {
        introParts_.hideWorldHud();
    }
    if (introParts_.removeLoadingScreen) {
        introParts_.removeLoadingScreen();
    }
    disposeIntroVideo();
}

void TutorialManager::disposeIntroVideo() {
    // The member is emptied before the call, so a second or nested disposal finds nothing and a
    // disposer runs at most once.
    if (auto dispose = std::exchange(disposeIntroVideo_, nullptr)) {
        dispose();
    }
}

// Shared by both launches and by chaining, which is why it repeats the checks of
// tryLaunchingTutorial(). True means the run began; it may be over by the time this returns.
bool TutorialManager::startTutorial(const std::string& key) {
    const TutorialsVO* tutorial = findTutorial(key);
    if (tutorial == nullptr) {
        platform::trace("tutorial doesn't exist---" + key);
        return false;
    }
    if (isTutorialPlayed(key)) {
        platform::trace("tried to start a tutorial which is already played");
        return false;
    }
    // In a chain the previous run's registration is still in place; registering the same method
    // again does not double it.
    addEventListener(stepCompletedType(), this, &TutorialManager::onStepCompleted);
    // Only this key lowers the scene flag; nothing in the runner raises it again, that comes
    // through isTutorialScenePlayed(bool).
    if (key == NUF_START_KEY) {
        trackStepWithPlatform("nuf_start", "0.5-nufstart");
        _tutorialScenePlayed = false;
    }
    _tutorialPlaying = true;
    // A copy, so the run does not depend on the table, which later fetches replace.
    _currtutorialVO = *tutorial;
    _numberOfStepsCompleted = 0;
    _countOfSteps = getCount(_currtutorialVO->steps);
    _numberOfStepsRemaining = _countOfSteps;
    // The counter is not set back by a reset, so a run number is not reused. Numbers start at 1,
    // which leaves 0 to mean no run.
    runId_ = ++runCounter_;
    currentAction_.reset();
    lastRun_ = TutorialRunRecord{key, 0, 0, 0};
    r51core::popups::PopupManager::instance().suppressCategory(
        vess::datatypes::VessPopupCategoryEnum::TUTORIAL_TYPE_CATEGORY);
    // The run's state is complete by now, so listeners can read it. If one resets the manager, no
    // steps remain and startStep() falls through to endTutorial(), which returns at once.
    dispatchEvent(TutorialEvent(std::string(TutorialEvent::TUTORIAL_START_EVENT), key));
    startStep();
    return true;
}

void TutorialManager::endTutorial() {
    if (!_tutorialPlaying || !_currtutorialVO) {
        // Nothing runs (it ended, or a soft restart stopped it): an end from a caller that missed
        // the tutorial's own end.
        return;
    }
    // An end while a step waits (the timed scene's controller ends it early) takes that step's
    // action down, so no overlay or listener of it is left behind.
    if (auto action = std::exchange(currentAction_, nullptr)) {
        action->resetAction();
    }
    // Copied because chaining overwrites the running definition and leaving tutorial mode clears
    // it.
    const TutorialsVO ended = *_currtutorialVO;
    // Saved before the chain starts, so a tutorial saved here that names itself as the next one is
    // refused as already played.
    if (ended.status_to_be_saved == TutorialsVO::SAVE_AS_PLAYED) {
        saveTutorial(&ended);
    }
    _tutorialPlaying = false;
    runId_ = 0;
    bool chained = false;
    if (!ended.nextTutorialToStart.empty()) {
        chained = startTutorial(ended.nextTutorialToStart);
    }
    // A chained tutorial may have run to its end inside startTutorial(). Its own endTutorial() has
    // then left tutorial mode already, so this is done only when no chain began.
    if (!chained) {
        leaveTutorialMode();
    }
    // A chained tutorial that still runs keeps the tutorial popups held back; its own end lifts it.
    if (!_tutorialPlaying) {
        r51core::popups::PopupManager::instance().unsuppressCategory(
            vess::datatypes::VessPopupCategoryEnum::TUTORIAL_TYPE_CATEGORY);
    }
}

void TutorialManager::leaveTutorialMode() {
    _tutorialPlaying = false;
    removeEventListener(stepCompletedType(), this, &TutorialManager::onStepCompleted);
    _currtutorialVO.reset();
    _numberOfStepsCompleted = 0;
    _numberOfStepsRemaining = 0;
    _countOfSteps = 0;
    // Comes last, with the run's fields cleared, because the resumed quest step may launch another
    // tutorial. endTutorial() checks for that before it lifts the popup suppression.
    auto* flow = quests::managers::QuestManager::instance().questFlowUIController();
    if (flow != nullptr && flow->hasPendingStep()) {
        flow->callNextFunction();
    }
}

void TutorialManager::jumpToStep(const std::string& label) {
    if (!_currtutorialVO) {
        throw platform::Error("label not found");
    }
    // The search starts behind the current step, so a label on this step or an earlier one is not
    // found.
    for (std::int32_t i = _numberOfStepsCompleted + 1; i < _countOfSteps; ++i) {
        const auto it = _currtutorialVO->steps.find(i);
        if (it != _currtutorialVO->steps.end() && it->second.label && *it->second.label == label) {
            // The position stops one short of the target, because the completion still to come
            // adds one. From step 2 of 8 to a label on step 5, two steps (3 and 4) are skipped,
            // completed becomes 4 and remaining 4; the completion then makes them 5 and 3. Until
            // then a completion carrying the number 2 would be ignored; one with -1 or no number
            // passes.
            lastRun_.stepsSkipped += i - (_numberOfStepsCompleted + 1);
            _numberOfStepsCompleted = i - 1;
            _numberOfStepsRemaining = _countOfSteps - (i - 1);
            return;
        }
    }
    throw platform::Error("label not found");
}

// --- the step runner

std::uint64_t
TutorialManager::stepActionBegan(const std::shared_ptr<tutorialActions::TutorialBaseAction>& action) {
    if (!startingStep_) {
        return 0;
    }
    // Cleared by the first action, so a second one begun within the same start gets 0, a run
    // number that isCurrentRun() rejects.
    startingStep_ = false;
    currentAction_ = action;
    return runId_;
}

void TutorialManager::startStep() {
    // A tutorial without steps ends here straight away, and is still saved if its status asks for
    // it.
    if (_numberOfStepsRemaining <= 0 || !_currtutorialVO) {
        endTutorial();
        return;
    }
    const auto it = _currtutorialVO->steps.find(_numberOfStepsCompleted);
    if (it == _currtutorialVO->steps.end()) {
        // A hole in the steps cannot come from the parser; count it so the run goes on.
        dispatchEvent(TutorialEvent(stepCompletedType()));
        return;
    }
    // A copy: the step's action may end the tutorial, or chain another, within its start.
    const datatypes::StepsVO step = it->second;
    // Kept apart from the counter, which may have moved on before the step's action returns.
    const std::int32_t index = _numberOfStepsCompleted;
    // Passed over by sending its completion, which comes back through onStepCompleted() to the
    // next startStep(). Steps that end at once therefore nest on the call stack.
    if (!step.isStepValid()) {
        ++lastRun_.stepsSkipped;
        dispatchEvent(TutorialEvent(stepCompletedType()));
        return;
    }
    ++lastRun_.stepsRun;
    currentAction_.reset();
    const std::string type = step.action_type.value_or(std::string());
    // A missing action type becomes the empty string and is looked up like any other. A step whose
    // type has no row has already been counted in stepsRun.
    const auto* factory = stepTable_.find(type);
    if (factory == nullptr) {
        utils::TutorialStepTable::completeUnhandled(step, "no step of type \"" + type + "\"");
        return;
    }
    // Only the first action begun in the row is the step's; whatever that action makes in its
    // start is its own business.
    startingStep_ = true;
    (*factory)(step, index);
    // Lowered again for rows that began no action; otherwise an unrelated action begun later would
    // be taken for this step's.
    startingStep_ = false;
}

void TutorialManager::onStepCompleted(platform::Event& event) {
    if (!_tutorialPlaying) {
        return;
    }
    if (const auto* tutorialEvent = dynamic_cast<const TutorialEvent*>(&event)) {
        const auto& data = tutorialEvent->data;
        // Steps count from 0, so the running step's index equals the number completed. At position
        // 2 a completion for step 1 is dropped, while 2, -1 or an event without a number counts.
        if (data.isObject() && data.has(TutorialEvent::STEP_NUM)) {
            const std::int32_t n = data.get(TutorialEvent::STEP_NUM).asInt(0);
            if (n != -1 && n != _numberOfStepsCompleted) {
                return;
            }
        }
    }
    // The step is over; its action no longer needs taking down at an early end.
    currentAction_.reset();
    // Completed and remaining move together, so their sum stays _countOfSteps, also across a jump.
    // Both must be right before startStep(), which picks the next step by the completed count.
    ++_numberOfStepsCompleted;
    --_numberOfStepsRemaining;
    if (_numberOfStepsRemaining <= 0) {
        endTutorial();
    } else {
        startStep();
    }
}

// --- triggers

void TutorialManager::onCraftButtonClick(platform::Event& event) {
    const auto* click = dynamic_cast<const events::CraftButtonClickEvent*>(&event);
    // Crafting anything else leaves the trigger armed.
    if (click == nullptr || click->_craft_item != "qel_3_ostrel_cart_recipe") {
        return;
    }
    // Disarmed whether or not the launch happens: a craft during another tutorial loses it.
    r51core::managers::GlobalEventManager::instance().removeEventListener(
        events::CraftButtonClickEvent::CRAFT_BUTTON_CLICK, this, &TutorialManager::onCraftButtonClick);
    tryLaunchingTutorial(std::string(TutorialEnum::OSTREL_CART_CRAFT_TUTORIAL));
}

void TutorialManager::onHintShown(platform::Event& /*event*/) {
    // Fires once per start-up: the listener goes first, even if no hint definition is found below.
    removeEventListener(hintShownType(), this, &TutorialManager::onHintShown);
    if (!_tutorailData) {
        fetchTable();
    }
    const TutorialsVO* hint = findTutorial(std::string(TutorialEnum::ACTIVATE_HINT_ARROW));
    if (hint == nullptr) {
        return;
    }
    // Only the first step of this tutorial is used, and it is not started as a run, so it can be
    // shown while another one plays. The copy outlives any table change during the popup or the
    // save.
    const TutorialsVO tutorial = *hint;
    const auto first = tutorial.steps.find(0);
    if (first != tutorial.steps.end()) {
        if (hintPopupMaker_) {
            hintPopupMaker_(first->second);
        } else {
            platform::trace("TutorialManager: no hint popup yet for \"" + tutorial.key +
                            "\"; saved as played");
        }
    }
    saveTutorial(&tutorial);
}

// --- saves

void TutorialManager::saveTutorial(const TutorialsVO* tutorial) {
    if (tutorial == nullptr) {
        if (!_currtutorialVO) {
            return;
        }
        tutorial = &*_currtutorialVO;
    }
    // The pointer may lead into the table or the running definition, so a copy is taken before the
    // save starts.
    const TutorialsVO saved = *tutorial;
    SaveTutorialState::start(saved);
    _tutorialPlayed.insert(saved.key);
}

void TutorialManager::forceMarkTutorialPlayed(const std::string& key) {
    if (!_tutorailData) {
        fetchTable();
    }
    const TutorialsVO* tutorial = findTutorial(key);
    // Whether the tutorial was already played is not checked, so repeated calls start repeated
    // saves.
    if (tutorial == nullptr) {
        return;
    }
    saveTutorial(tutorial);
}

void TutorialManager::saveTutorialState(std::int32_t mask, const TutorialsVO& tutorial) {
    // Unsigned, so the sign bit ORs in as any other.
    auto apply = [mask](std::int32_t field) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(field) |
                                         static_cast<std::uint32_t>(mask));
    };
    // With field 2 and mask 4 the new-user field becomes 6, and isFirstTutorialPlayed() turns
    // true.
    if (tutorial.tutorialType == TutorialsVO::NEW_USER_FLOW_TYPE) {
        _tutorialNewUser = apply(_tutorialNewUser);
    } else {
        _tutorialInteractive = apply(_tutorialInteractive);
    }
    // Only the last run's key is counted. In a chain the record already belongs to the next
    // tutorial when the earlier one's reply comes later, so that reply adds nothing.
    if (tutorial.key == lastRun_.key) {
        ++lastRun_.savesConfirmed;
    }
    // The end event thus follows the server's confirmation, not the last step, and listeners find
    // the field already updated.
    dispatchEvent(TutorialEvent(std::string(TutorialEvent::TUTORIAL_END_EVENT), tutorial.key));
}

platform::ListenerHandle TutorialManager::addSaveFailedHook(std::function<void()> hook) {
    return saveFailedHooks_.addEventListener(SAVE_FAILED, [hook = std::move(hook)](platform::Event&) {
        if (hook) {
            hook();
        }
    });
}

void TutorialManager::saveFailed(const std::string& key) {
    // With SAVE_RETRIES at 2 the log says 3 times, the first send included. The key stays in
    // _tutorialPlayed, but its bits do not enter the fields.
    platform::trace("TutorialManager: the save of \"" + key + "\" failed " +
                    std::to_string(SAVE_RETRIES + 1) + " times; it counts as played until the next start");
    platform::Event failed(SAVE_FAILED);
    saveFailedHooks_.dispatchEvent(failed);
}

TutorialManager::Sender TutorialManager::sender() const {
    if (sender_) {
        return sender_;
    }
    // The data manager is looked up when the command is sent, not when the sender is handed out.
    return [](const std::string& command, r51core::backend::VO::ReplyCallback onSuccess,
              r51core::backend::VO::ReplyCallback onFailure, std::vector<platform::amf::Value> args) {
        backend::VessDataManager::instance().send(command, std::move(onSuccess), std::move(onFailure),
                                                  std::move(args));
    };
}

// --- services

void TutorialManager::trackStep(const std::string& message, const std::string& context,
                                const std::string& action) {
    using r51core::backend::managers::TrackerWrapper;
    // Without a tracker the step is dropped, not queued.
    if (!TrackerWrapper::isInitialized()) {
        return;
    }
    platform::amf::Value extra = platform::amf::Value::object();
    extra.set("message", message);
    const auto& user = UserState::instance();
    TrackerWrapper::getTrackerWrapperInstance().trackGameAction(context, action, user.level(), user.xp(),
                                                                false, std::nullopt, true, extra, true);
}

void TutorialManager::trackStepWithPlatform(const std::string& message, const std::string& stepNo,
                                            const std::string& action) {
    using r51core::backend::managers::TrackerWrapper;
    if (!TrackerWrapper::isInitialized()) {
        return;
    }
    // Covers calls made before initialize() has stored the word. With "tablet" and step "0.5" the
    // context becomes "tablet-0.5".
    if (deviceWord_.empty()) {
        deviceWord_ = r51core::managers::DeviceConfigManager::instance().getDeviceTypeBI();
    }
    trackStep(message, deviceWord_ + "-" + stepNo, action);
}

// Called by both launches but not by startTutorial(), so a chained tutorial does not request the
// sounds again.
void TutorialManager::loadTutorialSounds() {
    auto& audio = audio::AudioManager::instance();
    audio.CreateAudio("$CATALOG$/sounds/SFX/BV_SFX_Intro_Thunder.mp3");
    audio.CreateAudio("$CATALOG$/sounds/SFX/BV_SFX_Intro_Slingshot.mp3");
}

void TutorialManager::showUserDavaveTutorial() {
    // Reads hubSteps_ when it runs, so a glow handed in while the view is still switching is used.
    auto glow = [this] {
        if (hubSteps_.setQuestGlow) {
            hubSteps_.setQuestGlow();
        }
    };
    auto& islands = managers::islands::UserIslandManager::instance();
    if (isWorld(islands.getActiveIsland())) {
        glow();
        return;
    }
    islands.switchToWorldView();
    switchedView_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        events::WorldEvents::SWITCHED_VIEW, [this, glow](platform::Event&) {
            // A switch to another island keeps the listener waiting; reaching the world map, or a
            // reset, ends it.
            if (isWorld(managers::islands::UserIslandManager::instance().getActiveIsland())) {
                switchedView_.reset();
                glow();
            }
        });
}

} // namespace vess::tutorial
