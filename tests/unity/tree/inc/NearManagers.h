/*
 * Once declared, this namespace hides game::managers from unqualified lookups inside game::b.
 */
#pragma once

namespace game::b::managers {
int count();
}
