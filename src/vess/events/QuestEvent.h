#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace vess::events {

// The quest events of the global bus. What `data` holds depends on the type: `QUESTS_REDEEMED`
// carries a `KeyList` (the quest manager's list object itself, which it replaces, never empties,
// after the post-redeem run), `QUEST_SKIPPED` the skipped task's `QuestTypeVO`; the others nothing.
class QuestEvent : public platform::EventBase<QuestEvent> {
public:
    using KeyList = std::shared_ptr<std::vector<std::string>>;

    static constexpr const char* SHOW_REDEEM_AWARD_SCREEN = "SHOW_REDEEM_AWARD_SCREEN";
    static constexpr const char* REFRESH_QUEST_BOOK_SCREEN = "REFRESH_QUEST_BOOK_SCREEN";
    static constexpr const char* CHECK_BOX_TOGGLED = "CHECK_BOX_TOGGLED";
    static constexpr const char* USER_QUEST_UPDATED = "USER_QUEST_UPDATED";
    static constexpr const char* REMOVE_UPDATED_QUEST_ICON = "REMOVE_UPDATED_QUEST_ICON";
    static constexpr const char* REFRESH_CURRENT_QUEST_SCREEN = "REFRESH_CURRENT_QUEST_SCREEN";
    static constexpr const char* QUESTS_REFRESHED = "QUESTS_REFRESHED";
    static constexpr const char* SHOW_QUEST_COMPLETED_POPUP = "SHOW_QUEST_COMPLETED_POPUP";
    static constexpr const char* CLOSE_QUEST_POPUP = "CLOSE_QUEST_POPUP";
    static constexpr const char* QUEST_DIALOGUE_STARTED = "QUEST_DIALOGUE_STARTED";
    static constexpr const char* QUEST_DIALOGUE_ENDED = "QUEST_DIALOGUE_ENDED";
    static constexpr const char* QUEST_SHOW_NEXT_CTA = "QUEST_SHOW_NEXT_CTA";
    static constexpr const char* SHOW_NEXT_DIALOG = "SHOW_NEXT_DIALOG";
    static constexpr const char* SKIP_ALL_DIALOGS = "SKIP_ALL_DIALOGS";
    static constexpr const char* QUESTS_REDEEMED = "QUESTS_REDEEMED";
    static constexpr const char* SHOW_DELAYED_QUEST_OUTROS = "SHOW_DELAYED_QUEST_OUTROS";
    static constexpr const char* QUEST_DOOBER_FINISHED = "QUEST_DOOBER_FINISHED";
    static constexpr const char* QUEST_SKIPPED = "QUEST_SKIPPED";
    static constexpr const char* NEW_QUEST_UNLOCKED = "NEW_QUEST_UNLOCKED";
    static constexpr const char* SHOW_ME_COMPLETE = "SHOW_ME_COMPLETE";
    static constexpr const char* QUEST_MANAGER_INITIALISED = "QUEST_MANAGER_INITIALISED";
    // Dispatched as the scene-unlock event (`vess/events/SceneUnlockReadyEvent`), whose fields are typed.
    static constexpr const char* SHOW_SCENE_UNLOCK_READY = "SHOW_SCENE_UNLOCK_READY";

    explicit QuestEvent(std::string type, std::any data = {})
        : EventBase(std::move(type), false, false), data_(std::move(data)) {}

    [[nodiscard]] const std::any& data() const { return data_; }
    // The keys of a `QUESTS_REDEEMED`; null for an event that carries none.
    [[nodiscard]] KeyList keys() const {
        const auto* list = std::any_cast<KeyList>(&data_);
        return list != nullptr ? *list : nullptr;
    }

private:
    std::any data_;
};

} // namespace vess::events
