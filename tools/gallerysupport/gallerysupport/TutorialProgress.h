#pragma once

#include "vess/tutorial/TutorialManager.h"

// The tutorial progress of the players the tests and the gallery stand for; the game's own.
namespace gallerysupport {

// What the local server serves a returning player: both parts of the new-user flow (the new-user
// field 6) and every feature tutorial (the interactive field with all 32 bits), so no tutorial with
// a progress bit launches and the features act as after their tutorials. Tutorials without a bit
// still count as unplayed, as they do for such a player.
inline constexpr const char* RETURNING_PLAYER_INTERACTIVE = "4294967295";
inline constexpr const char* RETURNING_PLAYER_NEW_USER = "6";

inline void setReturningPlayersTutorialProgress() {
    vess::tutorial::TutorialManager::instance().setTutorialStatus(RETURNING_PLAYER_INTERACTIVE,
                                                                  RETURNING_PLAYER_NEW_USER);
}

} // namespace gallerysupport
