#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/quests/managers/QuestFlowUIParts.h"

namespace backend::VO {
class UserMacroQuestVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO

namespace vess::quests::managers {

// Turns the quest results the server reports into one orderly sequence of screens on the map views:
// for each redeemed quest, one after the other, its outro conversation, its rewards flying with the
// complete banner, the kingdom-complete sequence when its kingdom has just been finished, an owed
// level-up popup, then the next intro and its description popup. What is redeemed away from the map
// views, or for another kingdom than the one shown, waits in the completed-quests store and plays
// when the player is back there. Effects and popups that need the screen hold the sequence
// (`holdQuestDialogues`) and release it (`callNextFunction`). Everything waits on the global bus.
//
// The quest manager owns the one instance (`QuestManager::questFlowUIController`); the parts it is
// handed are what it shows.
class QuestFlowUISequenceController {
public:
    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;
    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    using KeyList = std::vector<std::string>;
    using MacroMap = std::map<std::string, UserMacroQuest>;
    using PopupPtr = QuestFlowUIParts::PopupPtr;
    using Step = std::function<void()>;

    static constexpr double BANNER_WITHOUT_DOOBER_MS = 2000;
    static constexpr const char* WINDOW_POPUP_SOUND = "$CATALOG$/sounds/UI/BV_UI_WindowPopUp.mp3";

    // Gives the completed-quests store its empty table when it has none.
    explicit QuestFlowUISequenceController(QuestFlowUIParts parts = {});
    // What it shows from now on (the game root hands its parts in after the quests may have started).
    void setParts(QuestFlowUIParts parts) { parts_ = std::move(parts); }
    ~QuestFlowUISequenceController();
    QuestFlowUISequenceController(const QuestFlowUISequenceController&) = delete;
    QuestFlowUISequenceController& operator=(const QuestFlowUISequenceController&) = delete;

    // Takes the redeemed quests (and those the store holds for the island shown) into the flow, or
    // parks them in the store under their kingdom; starts the flow on a map view. Writes the taken
    // quests' redeemed records into `userMacroQuestsByKey` (the quest manager's own table).
    void performRedeemQuestActions(const KeyList& redeemedMacroQuestTypeKeyList,
                                   MacroMap& userMacroQuestsByKey);
    // The "PROGRESS" banners of the active kingdom quests a reply moved on; map views only.
    void checkQuestProgressFlow(const KeyList& updateMacroQuestTypeKeyList,
                                const MacroMap& userMacroQuestsByKey);
    // Starts the sequence of the next waiting quest.
    void startQuestFlow();
    // The completion step after a quest's rewards (or its banner).
    void onQuestDooberComplete();
    // The next waiting quest, else the next queued intro and its description popup.
    void showNextIntro();
    // Releases the hold and runs the pending step; while rewards fly it waits for their landing.
    void callNextFunction();
    // Holds the sequence: the outro and the description popup wait for `callNextFunction`.
    void holdQuestDialogues() { holdQuestDialogues_ = true; }
    [[nodiscard]] bool shouldHoldQuestDialogues() const { return holdQuestDialogues_; }
    // A level-up is owed (the player state after "level.update"): shown at once when nothing has
    // gone through the flow, else after the current quest's completion step.
    void setShowLevelup(bool showLevelup = true);
    [[nodiscard]] bool showLevelup() const { return showLevelupPopup_; }
    // Reward items are flying; cleared before each landing is announced, so a waiting step goes on.
    void setWaitingAnimation(bool waiting) { isWaitingAnimation_ = waiting; }
    [[nodiscard]] bool isWaitingAnimation() const { return isWaitingAnimation_; }
    void addCurrentActiveMacroQuestKey(const std::string& key);
    // Shows a quest conversation through the popup queue; answers its host popup (null without one:
    // then `callback` has already run).
    PopupPtr showConversationPopup(const Macro& macroQuestVO, Step callback, bool isIntro = true,
                                   bool bypassActive = false, bool showOverUI = false,
                                   bool useUITransparency = false);
    // Drops the sequences not played yet (an island switch, a scene's start).
    void disposeDialogues();
    // Removes every wait of the controller (the quest manager's reset).
    void cleanUp();

    // --- state, as tests and the debug console read it
    [[nodiscard]] const KeyList& currentActiveMacroQuests() const { return currentActiveMacroQuests_; }
    [[nodiscard]] const std::vector<Macro>& currentActiveMacroVos() const { return currentActiveMacroVos_; }
    [[nodiscard]] const std::string& currentActiveMacroQuestKey() const {
        return currentActiveMacroQuestKey_;
    }
    [[nodiscard]] bool hasPendingStep() const { return static_cast<bool>(nextFunctioninFlow_); }
    // Replaces the pending step; the flow's own steps set it, and a test arms one to see a release.
    void setNextFunctioninFlow(Step step) { pend(std::move(step)); }

private:
    // The pending step; `deferredStart` marks the start put off while away from the maps.
    void pend(Step step, bool deferredStart = false);
    // A conversation the flow showed has not closed yet.
    [[nodiscard]] bool isConversationUp() const;
    void showQuestOutro();
    void showQuestDoobers();
    void flyQuestDoobers();
    void showRewardWithoutDoober();
    void continueAfterKingdomCompleteFlow();
    void levelUpOrNextIntro();
    void startIntro();
    void showQuestDescription();
    void onQuestDescriptionDone();
    void track(const std::string& context, const std::string& action, const std::string& message) const;
    [[nodiscard]] bool isMapView() const;
    [[nodiscard]] std::string viewMode() const;

    QuestFlowUIParts parts_;

    KeyList currentActiveMacroQuests_;
    std::vector<Macro> currentActiveMacroVos_;
    Macro currentmacroQuestTypeVO_;
    std::string currentActiveMacroQuestKey_;
    Step nextFunctioninFlow_;
    bool deferredStart_ = false;
    std::weak_ptr<r51core::popups::Popup> conversation_;
    bool holdQuestDialogues_ = false;
    bool isWaitingAnimation_ = false;
    bool showLevelupPopup_ = false;
    UserMacroQuest nextQuestIntro_;
    UserMacroQuest questDescription_;
    std::string questCheckKey_;

    // The retry waits (weak: each removes itself when it runs) and the completion step's wait.
    platform::ScopedListener pendingStepWait_;
    platform::ScopedListener startWait_;
    platform::ScopedListener introWait_;
    platform::ScopedListener doobersPopupWait_;
    platform::ScopedListener completionWait_;
    platform::ScopedListener descriptionShowMe_;
    platform::ScopedListener descriptionClosed_;
    platform::MainLoop::TaskId bannerTimer_ = 0;
    // What the callbacks handed out (the conversation's close) hold weakly.
    std::shared_ptr<int> lifeToken_;
};

} // namespace vess::quests::managers
