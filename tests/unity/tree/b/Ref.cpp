#include "../inc/Managers.h"

namespace game::b {
int ref() { return managers::count(); }
} // namespace game::b
