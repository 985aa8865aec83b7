/*
 * Builds an alert that takes over the popup queue while it is being constructed and decides, at
 * the click, who restarts the game. The construction steps raise its layer, move the queue down,
 * display the popup and then disable the queue. A click goes to the host page only when both the
 * network and the external interface allow it; otherwise AlertPopup handles it.
 */
#include "vess/ui/popups/RefreshAppPopup.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/LayerEnum.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<RefreshAppPopup>(RefreshAppPopup::QUALIFIED_NAME, {});
    return true;
}();

// Whether the launch parameters name the maker's web network, whose host page reloads the game.
bool onHostPageNetwork() {
    // Without launch parameters there is no network to name, so the answer is no and the click
    // takes the AlertPopup route.
    if (!r51core::Game::flashVarsInited()) {
        return false;
    }
    const std::string name = r51core::Game::getFlashVars().get("socialNetwork").asString();
    // The lookup can throw on a name it does not know; an exception leaving here would break off
    // the click, so it is logged and counted as no.
    try {
        return r51core::backend::SocialNetworkEnum::fromFullname(name).shortname() == "tv";
    } catch (const std::exception& e) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object RefreshAppPopup]",
                                   "unknown social network \"" + name + "\" (" + e.what() +
                                       "); the game restarts in place",
                                   "onButtonClicked");
        return false;
    }
}
} // namespace

RefreshAppPopup::RefreshAppPopup(ConstructionKey key, std::optional<std::string> title,
                                 std::optional<std::string> message,
                                 std::optional<std::vector<std::string>> buttonLabels, std::string iconURL,
                                 bool allowCloseButton, bool doNotClosePopup)
    : AlertPopup(key, std::move(title), std::move(message), std::move(buttonLabels), std::move(iconURL),
                 allowCloseButton, doNotClosePopup) {
    // Failed art must not ask for this popup again.
    refreshOnAssetFailure_ = false;
}

// shared_from_this() needs an owning shared_ptr, which does not exist yet inside the constructor,
// so the popup is displayed in this later step.
void RefreshAppPopup::runConstructorSteps() {
    AlertPopup::runConstructorSteps();
    setLayer(LayerEnum::superPriorityLayer());
    auto& queue = r51core::popups::PopupManager::instance();
    // Every queued popup is dropped and every staged one killed, an earlier refresh alert too.
    queue.changeLayer(LayerEnum::nativeConversationlayer());
    queue.displayIndependantPopup(std::static_pointer_cast<Popup>(shared_from_this()), true);
    queue.disable();
}

void RefreshAppPopup::onButtonClicked(int index) {
    if (onHostPageNetwork() && r51core::backend::ExternalInterfaceController::available()) {
        // Returning right after this skips AlertPopup's handler, so the registered button
        // callbacks do not run when the page reloads the game.
        r51core::backend::ExternalInterfaceController::instance().refreshDestinationGame();
        return;
    }
    AlertPopup::onButtonClicked(index);
}

} // namespace vess::ui::popups
