/*
 * Registers the popup class under its qualified name at load time and has the constructor set the
 * inherited full-screen flag, which is assigned in the body because only the base class can
 * initialise it.
 */
#include "vess/ui/popups/FullScreenPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<FullScreenPopup>(FullScreenPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

FullScreenPopup::FullScreenPopup(ConstructionKey key, const std::optional<CategoryList>& popupCategoryList,
                                 std::shared_ptr<platform::Sprite> primaryDisplay)
    : VessPopup(key, popupCategoryList, std::move(primaryDisplay)) {
    isFullScreen_ = true;
}

} // namespace vess::ui::popups
