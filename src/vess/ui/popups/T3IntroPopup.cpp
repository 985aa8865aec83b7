/*
 * Shows the intro view of one scene as a full-screen popup, holding the scene's data from
 * construction until disposal. The build stops if the popup order no longer lists this class at
 * index 1.
 */
#include "vess/ui/popups/T3IntroPopup.h"

#include <string_view>
#include <utility>

#include "backend/VO/SceneVO.h"
#include "platform/core/ClassRegistry.h"
#include "vess/managers/VessPopupPriorityManager.h"
#include "vess/ui/popups/views/T3IntroView.h"

namespace vess::ui::popups {

// The popup order ranks the intro second, by its qualified name.
static_assert(std::string_view(managers::VessPopupPriorityManager::CLASS_ORDER[1]) ==
                  T3IntroPopup::QUALIFIED_NAME,
              "the theatre intro is listed under its own name");

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T3IntroPopup>(T3IntroPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

T3IntroPopup::T3IntroPopup(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO)
    : FullScreenPopup(key), sceneVO_(std::move(sceneVO)) {}

void T3IntroPopup::render() {
    // There is no check for an existing display here, so each render makes a new view.
    display(r51core::assets::WaitingForAssetsSprite::create<T3IntroView>(sceneVO_));
    FullScreenPopup::render();
}

void T3IntroPopup::dispose() {
    // Released before the base teardown, so whatever that teardown calls finds sceneVO() null.
    sceneVO_.reset();
    FullScreenPopup::dispose();
}

} // namespace vess::ui::popups
