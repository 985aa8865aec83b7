/*
 * The single manager is built on first use, inside `instance`.
 */
#include "vess/managers/ConsoleCommandManager.h"

namespace vess::managers {

ConsoleCommandManager& ConsoleCommandManager::instance() {
    static ConsoleCommandManager manager;
    return manager;
}

} // namespace vess::managers
