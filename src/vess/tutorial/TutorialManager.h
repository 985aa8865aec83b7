#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trackable.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/managers/ISingleton.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/tutorial/datatypes/TutorialsVO.h"
#include "vess/tutorial/utils/TutorialStepTable.h"

namespace r51core::popups {
class Popup;
}

namespace vess::tutorial {

class TutorialXmlParser;
namespace tutorialActions {
class TutorialBaseAction;
}

// What the last tutorial run did, for the console's status line and the script runner: steps
// started, steps passed over (not for this device, or jumped), and the saves of that key the server
// has confirmed so far (a save's reply may come after the run has ended).
struct TutorialRunRecord {
    std::string key;
    int stepsRun = 0;
    int stepsSkipped = 0;
    int savesConfirmed = 0;
};

// The one object through which the game deals with tutorials: the player's progress (two 32-bit
// bitfields from the start-up and the keys saved in this run), the definitions, the launch by key,
// the step runner, chaining, the end, the saves on the server and the two triggers it arms itself.
//
// It is also the tutorial's bus: every step action and every feature that talks to a running
// tutorial dispatches and listens here. Dispatch is synchronous, so a step that ends inside its own
// start is completed before its maker regains control, a tutorial whose steps all end at once runs
// whole inside `tryLaunchingTutorial`, and a chained tutorial starts inside `endTutorial`.
class TutorialManager : public platform::EventDispatcher,
                        public platform::Singleton<TutorialManager>,
                        public managers::ISingleton,
                        public managers::ITutorialStatus,
                        public platform::Trackable {
    friend Singleton;

public:
    // Bus events of the features' moves that steps wait for.
    static constexpr std::string_view ISLAND_TRANSITION_COMPLETE = "island_transition_complete";
    static constexpr std::string_view STRUCUTRE_TRANSITION_COMPLETE = "strucuture_transition_complete";
    static constexpr std::string_view FRIEND_VIEW_LOADED = "friend_view_loaded";
    static constexpr std::string_view SCENE_READY = "scene_ready";
    static constexpr std::string_view OBJECT_FOUND = "object_found";
    static constexpr std::string_view CRAFT_BUTTON_CLICKED = "craft_button_clicked";
    static constexpr std::string_view GLOW_OUTPUT_TILE = "glow_output_tile";

    // A "transition" step's "Entity_type" values.
    static constexpr std::string_view ISLAND = "Island";
    static constexpr std::string_view STRUCTURE = "Structure";
    static constexpr std::string_view WORLD = "World";
    static constexpr std::string_view FRIEND_DAVAVE = "frnd_davave";
    static constexpr std::string_view FRIEND_STRUCTURE = "FriendStructure";

    static constexpr const char* MARK_TUTORIAL_COMMAND = "user.markTutorial";
    static constexpr const char* DEFAULT_TRACKING_ACTION = "new_user_flow";
    static constexpr const char* LSD_NOT_TRIGGERED = "NOT_TRIGGERED";
    static constexpr const char* LSD_TRIGGERED = "TRIGGERED";
    // A failed save is sent this many times more before it is given up.
    static constexpr int SAVE_RETRIES = 2;

    // The server call of a save: the data manager's `send` unless a test hands in another.
    using Sender = std::function<void(
        const std::string& command, r51core::backend::VO::ReplyCallback onSuccess,
        r51core::backend::VO::ReplyCallback onFailure, std::vector<platform::amf::Value> args)>;
    // Makes the hint-arrow popup for the hint tutorial's first step. Until the conversations are
    // built the default only logs; the tutorial is saved as played either way.
    using HintPopupMaker = std::function<void(const datatypes::StepsVO& step)>;
    // What the tutorial does to the hub's parts above it: the root hands them in.
    struct HubSteps {
        std::function<void()> setQuestGlow;
        std::function<void(bool visible)> setHubOverlaysVisible;
    };
    // What the first-start intro shows, all of it above the tutorial: the root hands it in. A part
    // left out is passed over (no video: the splash goes at once; no welcome: the game goes on).
    struct IntroParts {
        using Callback = std::function<void()>;
        // Plays the packaged intro video: `onStarted` once its playback has started (or at once when
        // it cannot play), `onComplete` once at its end, skip or failure. Answers what disposes the
        // player; the player does not dispose itself.
        std::function<Callback(Callback onStarted, Callback onComplete)> playIntroVideo;
        // The welcome popup, shown independently; `startGame` when the player chooses to play.
        std::function<void(Callback startGame)> showWelcomePopup;
        // The world loading screen and the kingdom progress bar over the downloads in progress.
        std::function<void(const std::vector<std::string>& downloads)> showLoadingScreen;
        Callback removeLoadingScreen;
        Callback hideWorldHud;
    };

    // --- life cycle and progress
    // The launch parameters `tutorialInteractive` and `tutorialNewUser`: absent or empty is 0; any
    // other text by the runtime's number rule (words 0, "3.9" 3), wrapped to 32 bits.
    void setTutorialStatus(const std::string& interactive, const std::string& newUser);
    // The same for the load profile's values, which may be numbers or texts (absent: undefined).
    void setTutorialStatusFromProfile(const platform::amf::Value& interactive,
                                      const platform::amf::Value& newUser);
    void initialize() override;
    void reset() override;
    // Once the definitions were parsed in any start-up of this process; a reset keeps it.
    [[nodiscard]] bool isReady() const override { return ready_; }
    // A new process: not ready, and the progress fields of no player.
    void forgetProcessState();
    // Definitions a parser already holds (a document its owner parsed) in place of this start-up's
    // load: they are the table from now on, and readiness is announced as after a load.
    void takeDefinitions(std::shared_ptr<TutorialXmlParser> parser);

    // --- questions
    [[nodiscard]] bool isTutorialPlaying() const override { return _tutorialPlaying; }
    // The new-user flow's both parts (bit values 2 and 4 of the new-user field) are saved.
    [[nodiscard]] bool isFirstTutorialPlayed() const override;
    // Saved in this run, or every bit of the key's mask set in the interactive field. Throws
    // "use isFirstTutorialPlayed for this check" for "new_user_part1".
    [[nodiscard]] bool isTutorialPlayed(const std::string& key) const override;
    // The key of the last launch ("" when none since the start-up); kept when a tutorial ends or
    // chains.
    [[nodiscard]] std::string getKey() const override { return _key.value_or(std::string()); }
    void setKey(const std::string& key) { _key = key; }
    // The running tutorial, null when none runs.
    [[nodiscard]] const datatypes::TutorialsVO* getCurrentTutorialVO() const {
        return _currtutorialVO ? &*_currtutorialVO : nullptr;
    }
    [[nodiscard]] bool isTutorialScenePlayed() const override { return _tutorialScenePlayed; }
    void isTutorialScenePlayed(bool played) { _tutorialScenePlayed = played; }

    // --- launching and ending
    // Starts the tutorial of that key unless one plays, it is unknown or it was played; true when
    // it started (it may have ended again within the call).
    bool tryLaunchingTutorial(const std::string& key) override;
    // Starts the part of the new-user flow that is due, if any.
    void launchNUF();
    // The first start's intro, called by the splash while the new-user flow is unfinished: the intro
    // video (the splash goes when it starts), the welcome popup, then the hub island behind the
    // loading screen and the new-user flow. A player whose first part is saved, or who has a saved
    // Facebook account, sees neither video nor welcome.
    void playFirstIntroVideo(const std::function<void()>& removeSplashScreen) override;
    void setIntroParts(IntroParts parts) { introParts_ = std::move(parts); }
    // Between the intro's end and the hub island's arrival.
    [[nodiscard]] bool isWaitingForIntroIsland() const { return introIsland_.active(); }
    // Ends the running tutorial now (after its last step, or the timed scene's found object). The
    // quest flow's step that waited for the tutorial to leave the screen goes on from here.
    void endTutorial() override;
    // Moves the position to the first later step labelled so; throws "label not found" and changes
    // nothing when none is. Starts nothing: the jump's own end starts the labelled step.
    void jumpToStep(const std::string& label);

    // --- saving progress
    // Sends a save of the tutorial (the running one when null) and counts its key as played at once.
    void saveTutorial(const datatypes::TutorialsVO* tutorial = nullptr);
    // The same for a tutorial that is not running, by key; an unknown key is ignored.
    void forceMarkTutorialPlayed(const std::string& key) override;
    // A confirmed save: the mask goes into the new-user field (type 1) or the interactive one, then
    // "end_tutorial" with the key is dispatched.
    void saveTutorialState(std::int32_t mask, const datatypes::TutorialsVO& tutorial);
    // Called once for every save the server refused after its last retry: nothing else tells
    // whoever waits for "end_tutorial" that it will not come. Keep the handle to stay registered.
    [[nodiscard]] platform::ListenerHandle addSaveFailedHook(std::function<void()> hook) override;
    void setSender(Sender sender) { sender_ = std::move(sender); }
    // Saves sent whose reply has not come yet (retries included).
    [[nodiscard]] int pendingSaves() const { return pendingSaves_; }

    // --- services for steps and features
    void trackStep(const std::string& message, const std::string& context,
                   const std::string& action = DEFAULT_TRACKING_ACTION);
    void trackStepWithPlatform(const std::string& message, const std::string& stepNo,
                               const std::string& action = DEFAULT_TRACKING_ACTION);
    void loadTutorialSounds();
    // Leads the player to the world HUD's hub button (switching to the world map first if needed).
    void showUserDavaveTutorial() override;
    void setHubSteps(HubSteps steps) { hubSteps_ = std::move(steps); }
    [[nodiscard]] const HubSteps& hubSteps() const { return hubSteps_; }
    // The "hint_shown" trigger's conversation sits above the manager, so the conversations hand its
    // maker in; until they do, the trigger saves the hint tutorial as played and only logs.
    void setHintPopupMaker(HintPopupMaker maker) { hintPopupMaker_ = std::move(maker); }
    template <class K, class V> [[nodiscard]] static std::int32_t getCount(const std::map<K, V>& map) {
        return static_cast<std::int32_t>(map.size());
    }

    // The step runner's dispatch table; later step actions add their rows to it.
    [[nodiscard]] utils::TutorialStepTable& stepTable() { return stepTable_; }

    // A step action tells the runner it has begun: while the runner starts a step, that action
    // becomes the current one and belongs to the run (the answer, 0 otherwise). Its end counts only
    // while that run lasts, so a late end from an ended or reset run completes nothing.
    std::uint64_t stepActionBegan(const std::shared_ptr<tutorialActions::TutorialBaseAction>& action);
    [[nodiscard]] bool isCurrentRun(std::uint64_t run) const {
        return run != 0 && run == runId_ && _tutorialPlaying;
    }

    // --- the counters and the record of the last run
    [[nodiscard]] std::int32_t numberOfStepsCompleted() const { return _numberOfStepsCompleted; }
    [[nodiscard]] std::int32_t numberOfStepsRemaining() const { return _numberOfStepsRemaining; }
    [[nodiscard]] std::int32_t countOfSteps() const { return _countOfSteps; }
    [[nodiscard]] const TutorialRunRecord& lastRun() const { return lastRun_; }
    [[nodiscard]] std::int32_t newUserField() const { return _tutorialNewUser; }
    [[nodiscard]] std::int32_t interactiveField() const { return _tutorialInteractive; }
    // The parser's complaint about the definitions, empty when none.
    [[nodiscard]] std::string definitionsError() const;

    // The timed-scene trigger's state, written and read by the scene code.
    std::string lsdTutorialState = LSD_NOT_TRIGGERED;
    [[nodiscard]] std::string lsdTrigger() const override { return lsdTutorialState; }
    void setLsdTrigger(const std::string& state) override { lsdTutorialState = state; }
    // The bus is the manager itself.
    [[nodiscard]] platform::EventDispatcher& bus() override { return *this; }
    // Popups one step opens and later steps of the same tutorial reach.
    std::shared_ptr<r51core::popups::Popup> messageCenterPopup;
    std::shared_ptr<r51core::popups::Popup> sceneSelectorPopup;

    ~TutorialManager() override;
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

private:
    TutorialManager();

    friend class SaveTutorialState;

    [[nodiscard]] const datatypes::TutorialsVO* findTutorial(const std::string& key);
    void fetchTable();
    bool startTutorial(const std::string& key);
    void leaveTutorialMode();
    void startStep();
    void onStepCompleted(platform::Event& event);
    void onCraftButtonClick(platform::Event& event);
    void onHintShown(platform::Event& event);
    void onParsed();
    void introComplete(std::uint64_t intro);
    void continueToGame(std::uint64_t intro);
    void onIntroIslandLoaded();
    void disposeIntroVideo();
    // A save counts as pending from its first call to its last reply, within one start-up: the
    // calls of an earlier one were dropped with the data manager's reset and answer nothing.
    [[nodiscard]] std::uint64_t saveSent() {
        ++pendingSaves_;
        return startUp_;
    }
    [[nodiscard]] bool isOfThisStartUp(std::uint64_t startUp) const { return startUp == startUp_; }
    void saveAnswered(std::uint64_t startUp) {
        if (isOfThisStartUp(startUp) && pendingSaves_ > 0) {
            --pendingSaves_;
        }
    }
    void saveFailed(const std::string& key);

    [[nodiscard]] Sender sender() const;

    bool ready_ = false;
    bool _tutorialPlaying = false;
    std::optional<std::string> _key;
    std::optional<std::map<std::string, datatypes::TutorialsVO>> _tutorailData;
    std::set<std::string> _tutorialPlayed;
    std::optional<datatypes::TutorialsVO> _currtutorialVO;
    std::int32_t _numberOfStepsCompleted = 0;
    std::int32_t _numberOfStepsRemaining = 0;
    std::int32_t _countOfSteps = 0;
    std::shared_ptr<TutorialXmlParser> _tutorialXmlParser;
    std::int32_t _tutorialNewUser = 0;
    std::int32_t _tutorialInteractive = 0;
    bool _tutorialScenePlayed = true;
    std::string deviceWord_;

    // Each run gets a number; a completion from an action of an earlier run is stale.
    std::uint64_t runId_ = 0;
    std::uint64_t runCounter_ = 0;
    bool startingStep_ = false;
    std::shared_ptr<tutorialActions::TutorialBaseAction> currentAction_;
    TutorialRunRecord lastRun_;
    int pendingSaves_ = 0;
    std::uint64_t startUp_ = 0;
    utils::TutorialStepTable stepTable_;
    Sender sender_;
    HintPopupMaker hintPopupMaker_;
    HubSteps hubSteps_;
    IntroParts introParts_;
    // Each intro has a number; a reset makes the callbacks of an earlier one answer nothing.
    std::uint64_t intro_ = 0;
    IntroParts::Callback disposeIntroVideo_;
    platform::ScopedListener introIsland_;
    platform::EventDispatcher saveFailedHooks_;
    platform::ScopedListener switchedView_;
};

} // namespace vess::tutorial
