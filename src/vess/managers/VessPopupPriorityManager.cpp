#include "vess/managers/VessPopupPriorityManager.h"

#include <string>
#include <string_view>
#include <vector>

#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

namespace vess::managers {

static_assert(std::string_view(VessPopupPriorityManager::CLASS_ORDER[4]) ==
                  ui::popups::FullScreenPopupPageHolder::QUALIFIED_NAME,
              "the page shell is listed under its own name");

VessPopupPriorityManager::VessPopupPriorityManager() {
    r51core::popups::PopupManager::instance().setClassSort(
        std::vector<std::string>(CLASS_ORDER.begin(), CLASS_ORDER.end()));
}

} // namespace vess::managers
