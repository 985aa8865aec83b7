#pragma once

#include <optional>
#include <string>

namespace backend::VO {
class RequestVO;
}

namespace vess::managers::notifications {

// The kinds of the game's own notices that the message centre lists beside the friends' requests
// (a request of type 13, the kind in `request_key`): the title of each and what its button does.
// Only "inkling_scene_ready" is ever raised; "user_inactive" is also the key of the device's
// inactivity reminder.
class GameNotificationTypeEnum {
public:
    static constexpr const char* INKLING_SCENE_READY = "inkling_scene_ready";
    static constexpr const char* ACHIEVEMENT_READY = "achievement_ready";
    static constexpr const char* DAVAVE_BUILDING_READY_FOR_UPGRADE = "davave_building_ready_for_upgrade";
    static constexpr const char* USER_INACTIVE = "user_inactive";

    static constexpr const char* INKLING_TITLE = "social_ink_game_notification";
    static constexpr const char* TITLE_GROUP = "social";
    static constexpr const char* HUB_ISLAND = "davave";
    static constexpr const char* HUB_TUTORIAL = "davave_island_tutorial";
    static constexpr const char* HUB_SOCIAL_BUILDING = "davave_social";

    // The title of the request's kind; empty for a kind without one, none for a kind the game does
    // not know.
    [[nodiscard]] static std::optional<std::string>
    getTitleTextByNotificationType(const backend::VO::RequestVO& request);
    // The button's action. The tile closes the popups first; the notice stays in the list. Only
    // "inkling_scene_ready" has one: the hub with its "davave_social" building shown, or, for a
    // player who has not played the hub's tutorial, that tutorial, started once the hub's map is
    // ready.
    static void onGameNotificationClicked(const backend::VO::RequestVO& request);
    // Stops a wait for the hub's map that a press left running (a soft restart does too).
    static void cancelPendingActions();
};

} // namespace vess::managers::notifications
