/*
 * Builds a full-screen popup around a page holder view that exists from construction on. The view
 * is held in view_ and becomes the popup's display through setView(), which render() calls with
 * the current view just before the base renders.
 */
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

#include <string_view>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/managers/VessPopupPriorityManager.h"
#include "vess/ui/base/UIComponentSprite.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::ui::popups {

// The popup order names classes by their qualified names; the page shell must be listed under its own.
static_assert(std::string_view(managers::VessPopupPriorityManager::CLASS_ORDER[4]) ==
                  FullScreenPopupPageHolder::QUALIFIED_NAME,
              "the page shell is listed under its own name");

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<FullScreenPopupPageHolder>(
        FullScreenPopupPageHolder::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

FullScreenPopupPageHolder::FullScreenPopupPageHolder(ConstructionKey key,
                                                     std::shared_ptr<PopupPageHolderView> displayBase,
                                                     const std::optional<CategoryList>& popupCategoryList)
    : FullScreenPopup(key, popupCategoryList),
      view_(displayBase ? std::move(displayBase)
                        : r51core::assets::WaitingForAssetsSprite::create<PopupPageHolderView>(true, true)) {}

// Works for the view already held as well as for a new one. render() passes view_ itself, and
// because the parameter is taken by value, its own reference keeps the view alive while view_ is
// overwritten. A null value just detaches the old view.
void FullScreenPopupPageHolder::setView(std::shared_ptr<PopupPageHolderView> value) {
    if (view_) {
        UIComponentSprite::removeChildFromParent(view_);
    }
    view_ = std::move(value);
    if (view_) {
        display(view_);
    }
}

void FullScreenPopupPageHolder::render() {
    setView(view_);
    FullScreenPopup::render();
}

// The shell's own reference is dropped after the base has disposed, and view() returns null from
// then on.
void FullScreenPopupPageHolder::dispose() {
    FullScreenPopup::dispose();
    view_.reset();
}

} // namespace vess::ui::popups
