/*
 * Builds the set of callbacks through which the social networks manager opens its popups, so that
 * the manager need not know the popup classes. Each callback creates its popup, attaches the close
 * handler if there is one, and displays it independently of the popup queue. A console command
 * that opens the welcome popup is registered separately.
 */
#include "vess/syncedgame/AccountPopups.h"

#include <utility>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/syncedgame/AccountConflictPopup.h"
#include "vess/syncedgame/MobileWelcomePopup.h"
#include "vess/ui/popups/AlertPopup.h"
#include "vess/ui/popups/SocialConnectionFailPopUp.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/viz/VIZManager.h"

namespace vess::syncedgame {

namespace {
// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. In "Hi %sn%" with "Network" the match is at 3 and the next search starts at 10.
// The pattern must not be empty, since an empty one is found at every position and the loop would
// not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}
} // namespace

managers::UserSocialNetworksManager::Popups AccountPopups::make() {
    managers::UserSocialNetworksManager::Popups popups;
    // The conflict's two actions are passed on unchanged; the popup decides which of them runs.
    popups.showConflict = [](const managers::UserSocialNetworksManager::Conflict& conflict) {
        (void)AccountConflictPopup::show(conflict.otherAccount, conflict.switchAccount,
                                         conflict.stayWithCurrent);
    };
    popups.showAlert = [](const std::string& title, const std::string& message, const std::string& button,
                          std::function<void()> onClose) {
        auto alert = r51core::ui::UIComponent::create<ui::popups::AlertPopup>(
            title, message, std::vector<std::string>{button});
        // The handler hangs on the alert's removal from its layer, not on its button, and is
        // attached before the alert is displayed. An empty handler leaves the alert's own callback
        // untouched.
        if (onClose) {
            alert->onRemovedFromLayerCallback = std::move(onClose);
        }
        r51core::popups::PopupManager::instance().displayIndependantPopup(alert, true);
    };
    popups.showLoginTimedOut = [](const std::string& networkName, std::function<void()> onClose) {
        // The active popups are closed before the alert is created, so the alert cannot be among
        // them.
        vess::ui::popups::GamePopupQueue::instance().killActivePopups();
        auto& texts = r51core::managers::I18nManager::instance();
        auto alert = r51core::ui::UIComponent::create<ui::popups::SocialConnectionFailPopUp>(
            texts.getTextByKeyAndGroup("server_error_title", "generic"),
            replaceAll(texts.getTextByKeyAndGroup("SOCIAL_LOGIN_FAIL", "social"), "%sn%", networkName),
            std::vector<std::string>{}, "", true);
        // This is where a popup closed by the time-out can be brought back, as the welcome popup
        // does through its after-time-out action.
        if (onClose) {
            alert->onRemovedFromLayerCallback = std::move(onClose);
        }
        r51core::popups::PopupManager::instance().displayIndependantPopup(alert, true);
    };
    return popups;
}

void AccountPopups::registerCommands() {
    viz::VIZManager::instance().registerGameCommand(
        "welcome", "- Shows the first run's welcome popup (the tutorial opens it after the intro video).", 0,
        [](const std::vector<std::string>&) -> std::string {
            (void)MobileWelcomePopup::show([] {
                // From the console the start action only writes a log line, so pressing start
                // closes the popup without changing the game's state through that action.
                korvex::KorvexHub::log().info("AccountPopups",
                                              "the welcome popup's start: the player plays on");
            });
            return "welcome: shown";
        },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<AccountPopups>(), line);
        });
}

} // namespace vess::syncedgame
