#pragma once

#include <memory>

#include "platform/display/Rectangle.h"

namespace platform {
class DisplayObject;
}
namespace vess::friendladder {
class FriendsPanelView;
}
namespace vess::messagecenter {
class MessageCenterTabView;
}

// Lookups the friend and social highlights share: where their targets live and how a target's
// rectangle becomes the overlay's.
namespace vess::tutorial::tutorialActions::highlightActions::friendHighlights {

// The default friend every player has: the social steps point at its tile and rows.
inline constexpr const char* DEFAULT_FRIEND_SOCIAL_ID = "2";

// The widget's bounds on the stage in the rectangle overlay's units (every side / stageUIscaleX).
[[nodiscard]] platform::Rectangle designBounds(const platform::DisplayObject& widget);

// The message centre page of the popup an earlier step kept on the tutorial manager; null when
// there is none or it shows another page.
[[nodiscard]] std::shared_ptr<messagecenter::MessageCenterTabView> heldMessageCenterPage();

// The friends ladder's panel; null before the ladder exists (never made here).
[[nodiscard]] std::shared_ptr<friendladder::FriendsPanelView> friendsLadderView();

} // namespace vess::tutorial::tutorialActions::highlightActions::friendHighlights
