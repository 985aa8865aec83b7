// The game's cases run with the tutorial's status wired as the game root wires it.
#include "vess/TutorialStatusWired.h"
