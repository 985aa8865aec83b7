#pragma once

#include "vess/wiring/RootParts.h"
#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The quests' reward flight and link handler, handed to the buildings and the newspaper below them.
[[nodiscard]] Wires questHandInWires();
// The world HUD and the screens of the quest flow, handed to the quest manager.
[[nodiscard]] Wires questFlowWires(const RootParts& parts);
// The scene's video player, handed to the quest manager for the quest videos.
[[nodiscard]] Wires questVideoWires();
// The quest conversation views and the scene's idle-hint lock, handed to the dialogue player.
[[nodiscard]] Wires questConversationWires();

} // namespace vess::wiring
