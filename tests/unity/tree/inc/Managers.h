/*
 * Code in game::b reaches this count as managers::count unless game::b::managers is declared too.
 */
#pragma once

namespace game::managers {
int count();
}
