/*
 * Declares save with external linkage, so callers in game::a need no qualifier.
 */
#pragma once

namespace game::a {
void save();
}
