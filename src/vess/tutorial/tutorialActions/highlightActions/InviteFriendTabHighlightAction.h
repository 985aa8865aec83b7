#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/tutorial/tutorialActions/highlightActions/base/ShowFilterHighlightAction.h"

namespace vess::messagecenter::popups {
class RequestFromFriendPopup;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// "invite_friend_tab_highlight_action": draws nothing; it hands the ask-friends popup of its
// "tabName" to the popup queue and ends the step at once. "ink" asks for social ink, "invite" for a
// crafting speed-up; any other name has no popup to open and is logged.
class InviteFriendTabHighlightAction : public base::ShowFilterHighlightAction {
public:
    static constexpr const char* INK_TAB = "ink";
    static constexpr const char* INVITE_TAB = "invite";
    static constexpr const char* INK_KEY = "ink_social";
    static constexpr std::int32_t INK_REQUEST_TYPE = 15;
    static constexpr const char* SPEEDUP_KEY = "social_speedup";
    static constexpr std::int32_t SPEEDUP_REQUEST_TYPE = 14;

    // The popup handed to the queue; null when the tab name opened none.
    [[nodiscard]] const std::shared_ptr<messagecenter::popups::RequestFromFriendPopup>& popup() const {
        return popup_;
    }

protected:
    friend class TutorialBaseAction;
    using base::ShowFilterHighlightAction::ShowFilterHighlightAction;

    void createFilter() override;

private:
    std::shared_ptr<messagecenter::popups::RequestFromFriendPopup> popup_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
