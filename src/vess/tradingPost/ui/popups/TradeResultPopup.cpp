/*
 * Shows the outcome of a trade and, depending on two flags, closes the popups the trade was made
 * from. The cleanup is split: a callback given to the base popup closes both popup kinds, while
 * the OKAY handler closes the page shell itself and notifies the scene manager before passing the
 * click on to the base.
 */
#include "vess/tradingPost/ui/popups/TradeResultPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/OutOfEnergyPopup.h"

namespace vess::tradingPost::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TradeResultPopup>(TradeResultPopup::QUALIFIED_NAME, {});
    return true;
}();

void closeBoughtFrom() {
    auto& queue = r51core::popups::PopupManager::instance();
    (void)queue.killActiveOfType<vess::ui::popups::FullScreenPopupPageHolder>();
    (void)queue.killActiveOfType<vess::ui::popups::OutOfEnergyPopup>();
}
} // namespace

// The callback is set only for closesTradingPost = true with tradeFailed = false; the other three
// combinations pass null. The condition reads the parameters because the base is constructed
// before the members of the same meaning are initialized.
TradeResultPopup::TradeResultPopup(ConstructionKey key, std::string textKey, bool closesTradingPost,
                                   bool tradeFailed)
    : OneButtonPopupBase(key, closesTradingPost && !tradeFailed
                                  ? vess::ui::popups::PopupCallback([] { closeBoughtFrom(); })
                                  : nullptr),
      textKey_(std::move(textKey)), closesTradingPost_(closesTradingPost), tradeFailed_(tradeFailed) {}

void TradeResultPopup::show(const std::string& textKey, bool closesTradingPost, bool tradeFailed) {
    r51core::popups::PopupManager::instance().displayIndependantPopup(
        r51core::ui::UIComponent::create<TradeResultPopup>(textKey, closesTradingPost, tradeFailed));
}

std::optional<std::string> TradeResultPopup::getBodyText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(textKey_, "generic");
}

std::optional<std::string> TradeResultPopup::getButtonText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("OKAY", "generic");
}

void TradeResultPopup::onButtonClicked(platform::Event* e) {
    // Keeps this popup alive until the handler returns, since the base click handling at the end
    // may release it.
    auto self = shared_from_this();
    if (closesTradingPost_ && !tradeFailed_) {
        (void)r51core::popups::PopupManager::instance()
            .killActiveOfType<vess::ui::popups::FullScreenPopupPageHolder>();
    }
    // This step ignores tradeFailed_: a failed trade from a list tile keeps the page shell open
    // but still sends the event.
    if (closesTradingPost_) {
        // A time-limited scene that waited for energy opens its launch popup again.
        vess::managers::T3SceneManager::instance().dispatchEvent(
            platform::Event(vess::managers::T3SceneManager::OUT_OF_ENERGY_POPUP));
    }
    OneButtonPopupBase::onButtonClicked(e);
}

} // namespace vess::tradingPost::ui::popups
