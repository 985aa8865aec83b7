#include "../inc/Save.h"

namespace game::a {
void four() { save(); }
} // namespace game::a
