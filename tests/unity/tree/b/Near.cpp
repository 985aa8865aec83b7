/*
 * Unqualified managers finds game::b::managers first, which hides any game::managers here.
 */
#include "../inc/NearManagers.h"

namespace game::b {
int near() { return managers::count(); }
} // namespace game::b
