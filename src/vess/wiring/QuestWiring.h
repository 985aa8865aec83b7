#pragma once

#include "vess/wiring/RootParts.h"
#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The quests' and the revisits' statuses, which the managers and the player's state below them ask,
// and the crafting slots the hub's sync settles; they go in right after the tutorial's status.
[[nodiscard]] Wires questStatusWires();
// The quests' reward flight and link handler, handed to the buildings and the newspaper below them.
[[nodiscard]] Wires questHandInWires();
// The world HUD and the screens of the quest flow, handed to the quest manager.
[[nodiscard]] Wires questFlowWires(const RootParts& parts);
// The scene's video player, handed to the quest manager for the quest videos.
[[nodiscard]] Wires questVideoWires();
// The quest conversation views and the scene's idle-hint lock, handed to the dialogue player.
[[nodiscard]] Wires questConversationWires();

} // namespace vess::wiring
