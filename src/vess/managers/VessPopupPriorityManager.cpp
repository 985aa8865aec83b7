/*
 * Construction does the whole job: the compile-time class names become owned strings and go to the
 * shared PopupManager.
 */
#include "vess/managers/VessPopupPriorityManager.h"

#include <string>
#include <vector>

#include "r51core/popups/PopupManager.h"

namespace vess::managers {

VessPopupPriorityManager::VessPopupPriorityManager() {
    r51core::popups::PopupManager::instance().setClassSort(
        std::vector<std::string>(CLASS_ORDER.begin(), CLASS_ORDER.end()));
}

} // namespace vess::managers
