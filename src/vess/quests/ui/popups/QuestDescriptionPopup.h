#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/VessPopup.h"

namespace backend::VO {
class UserMacroQuestVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO

namespace vess::quests::ui::popups {

class QuestDescriptionView;

// The description of one of the player's macro quests, shown through the popup queue. It closes
// itself once every task is done or skipped, and after the first closing of one quest's
// description on a device it asks for the rate-the-app prompt.
//
// The view is made when the queue renders the popup, with the quest set before; set the quest
// before handing the popup to the queue.
class QuestDescriptionPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.quests.ui.popups::QuestDescriptionPopup";
    static constexpr const char* VRO_QUEST_TRIGGER = "vro_kingdom_quest_1";
    // The store and its property, shared by everyone who plays on the device.
    static constexpr const char* RATE_APP_STORE = "rateApp";
    static constexpr const char* RATE_APP_PROPERTY = "rateApp";
    static constexpr const char* WINDOW_CLOSE_SOUND = "$CATALOG$/sounds/UI/BV_UI_WindowClose.mp3";

    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;

    explicit QuestDescriptionPopup(ConstructionKey key, UserMacroQuest quest = nullptr);
    ~QuestDescriptionPopup() override;

    void dispose() override;
    // On every "QUEST_SKIPPED", whichever task it names: closes when the shown quest is done.
    virtual void onQuestSkipped(platform::Event& event);
    [[nodiscard]] const UserMacroQuest& userMacroQuest() const { return userMacroQuest_; }
    // Starts listening for skips, stores the quest and hands it to the view if there is one.
    void setMacroQuest(const UserMacroQuest& quest);
    virtual void closeThisPopupWithSound(platform::Event* event = nullptr);
    // Announces "QUEST_SHOW_NEXT_CTA", then the base close.
    void closeThisPopup(platform::Event* event = nullptr) override;
    // The rate-the-app request after the trigger quest's description; true when it was made.
    bool tryLaunchingRateAppPopup();

    // Every task of the record is done by the player's count, or skipped. No record or no task
    // list: not complete; a task without a progress record counts 0.
    [[nodiscard]] static bool
    isQuestComplete(const std::shared_ptr<backend::VO::VessMacroQuestTypeVO>& record);

    [[nodiscard]] const std::shared_ptr<QuestDescriptionView>& view() const { return _view; }

protected:
    void runConstructorSteps() override;
    void render() override;
    virtual void setView();
    [[nodiscard]] std::shared_ptr<backend::VO::VessMacroQuestTypeVO> staticRecord() const;

    std::shared_ptr<QuestDescriptionView> _view;
    UserMacroQuest userMacroQuest_;
    UserMacroQuest initialQuest_; // the constructor's, set once the popup is made
    platform::ScopedListener skipped_;
};

} // namespace vess::quests::ui::popups
