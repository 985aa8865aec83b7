#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/amf/Value.h"
#include "platform/core/Event.h"

namespace vess::ui::hog {
class BaseSceneObjectTile;
}

namespace vess::events {

// An event of the tutorial's bus: the tutorial or macro quest it concerns (none for the game's own
// moves) and a payload of any shape (an item key for the doobers' events, {"stepNum": n} for a
// step's end). Listeners that need neither rely on the type alone, so plain events are fine.
class TutorialEvent : public platform::EventBase<TutorialEvent> {
public:
    // The step contract and the manager's life.
    static constexpr std::string_view STEP_COMPLETED = "step_completed";
    static constexpr std::string_view TUTORIALS_RESET_EVENT = "reset_tutorials";
    static constexpr std::string_view TUTORIAL_MANAGER_READY = "tutorial_manager_ready";
    static constexpr std::string_view TUTORIAL_START_EVENT = "tutorial_start";
    static constexpr std::string_view TUTORIAL_END_EVENT = "end_tutorial";
    // What the game tells waiting steps.
    static constexpr std::string_view HINT_SHOWN = "hint_shown";
    static constexpr std::string_view NEW_QUEST_LAUNCHED = "new_quest_launched";
    static constexpr std::string_view INK_DROP = "ink_drop";
    static constexpr std::string_view COLLECT_CRAFT = "collect_craft";
    static constexpr std::string_view BUY_CRAFT_SLOT = "buy_craft_slot";
    static constexpr std::string_view CRAFT_CLOSE_BUTTON_CLICKED = "craft_close_button_clicked";
    static constexpr std::string_view DOOBER_STARTED = "doober_started";
    static constexpr std::string_view MASTERY_STAR_REWARD_EVENT = "master_star_reward";
    static constexpr std::string_view QUEST_INTRO_STARTED = "quest_intro_started";
    static constexpr std::string_view START_CRAFT_DONE = "start_craft_done";
    // What steps tell the game.
    static constexpr std::string_view INIT_QUESTS = "init_quests";
    static constexpr std::string_view RESUME_INK_ANIMATION = "resume_ink_animation";
    static constexpr std::string_view PAUSE_DOOBER = "pause_doober";
    static constexpr std::string_view RESUME_DOOBER = "resume_doober";
    // On the global bus.
    static constexpr std::string_view SPECIAL_TILE_APPEARED = "special_tile_appeared";
    static constexpr std::string_view SHOW_HELP_BUTTON_HIGHLIGHT = "show_help_button_highlight";
    static constexpr std::string_view PAUSE_REWARD_ANIM = "pause_reward_anim";
    static constexpr std::string_view RESUME_REWARD_ANIM = "resume_reward_anim";
    // An arrow's own, and three kept for the data's sake that nothing sends.
    static constexpr std::string_view ARROW_DOWNLOADED_EVENT = "arrow_downloaded_event";
    static constexpr std::string_view CHECK_LSD_LAUNCH = "check_lsd_launch";
    static constexpr std::string_view LSD_TUTORIAL_ENDED = "lsd_tutorial_ended";
    static constexpr std::string_view CRAFT_START = "craft_start";

    // The payload entry of a step's end.
    static constexpr std::string_view STEP_NUM = "stepNum";

    explicit TutorialEvent(std::string type, std::optional<std::string> tutorialKey = std::nullopt,
                           platform::amf::Value data = {})
        : EventBase(std::move(type)), tutorialKey(std::move(tutorialKey)), data(std::move(data)) {}

    // A step's end as its action reports it: the step's number in the payload.
    [[nodiscard]] static TutorialEvent stepCompleted(std::int32_t stepNum);

    void setSpecialTile(std::shared_ptr<ui::hog::BaseSceneObjectTile> tile) { specialTile = std::move(tile); }

    std::optional<std::string> tutorialKey;
    platform::amf::Value data;
    std::shared_ptr<ui::hog::BaseSceneObjectTile> specialTile;
};

} // namespace vess::events
