#include "vess/wiring/SocialWiring.h"

#include <exception>
#include <memory>
#include <string>

#include "backend/seams/IVxkManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "vess/managers/SocialInterfacesLogins.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/syncedgame/AccountPopups.h"
#include "vess/viz/VIZManager.h"
#include "vxk/BaseController.h"
#include "vxk/VXKManager.h"

namespace vess::wiring {

namespace {
using managers::UserSocialNetworksManager;

void reportSdkError(const std::exception& error, const std::string& message) {
    const auto* own = dynamic_cast<const platform::Error*>(&error);
    viz::VIZManager::instance().logError(1, own, message);
}

// The manager is made (and the SDK's library initialised) once per process; a platform without the
// extension leaves the seam's null object in place and tells why.
void startSocialSdk() {
    try {
        const auto& manager = vxk::VXKManager::instance();
        (void)backend::seams::SeamRegistry::instance().set<backend::seams::IVxkManager>(manager);
    } catch (const std::exception& e) {
        platform::trace(std::string("VXKManager could not start: ") + e.what());
    }
}

void stopSocialSdk() {
    (void)backend::seams::SeamRegistry::instance().set<backend::seams::IVxkManager>(nullptr);
}
} // namespace

Wires socialNetworkWires() {
    return {
        // The player's social networks open the account popups, which sit above them, and log in
        // through the framework's social interfaces.
        {"UserSocialNetworksManager: account popups, social interfaces",
         {handIn(onInstance<&UserSocialNetworksManager::setPopups>,
                 [] { return syncedgame::AccountPopups::make(); }),
          handIn(onInstance<&UserSocialNetworksManager::setLogins>,
                 [] { return std::make_shared<managers::SocialInterfacesLogins>(); })}},
    };
}

Wires socialSdkWires() {
    return {
        // Unreadable SDK reports go to the error overlay.
        {"IVxkManager: VXKManager",
         {handIn(&vxk::BaseController::setErrorReport, &reportSdkError), {&startSocialSdk, &stopSocialSdk}}},
    };
}

} // namespace vess::wiring
