#pragma once

#include <string>

#include "vess/managers/LinkTarget.h"

namespace vess::quests::helpers {

// A link of the game's "Show me" and banner buttons: an action and its target, followed by `show`.
// The action is checked only when the link is followed, so a link can be made from any data.
class ClickLinkHandler {
public:
    static constexpr const char* MESSAGE_CENTER_CATEGORY = "message_center_category_";
    static constexpr const char* INVALID_ACTION = "Invalid action passed to ClickLinkHandler";

    explicit ClickLinkHandler(std::string action, managers::LinkTarget target = {});

    [[nodiscard]] const std::string& action() const { return showLinkAction_; }
    [[nodiscard]] const managers::LinkTarget& target() const { return showLinkTarget_; }

    // Takes the player to the target; a building's tap menu opens too when `simulateClick` is set.
    // A building or kingdom link without its target does nothing. Throws for an unknown action.
    void show(bool simulateClick = false) const;

    // What the managers below the UI are handed to follow links with.
    static void open(const std::string& action, const managers::LinkTarget& target);

private:
    std::string showLinkAction_;
    managers::LinkTarget showLinkTarget_;
};

} // namespace vess::quests::helpers
