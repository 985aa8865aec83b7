/*
 * Wraps the framework's server calls with the game's popups. send() arms one delay timer when the
 * command's metadata asks for a blocker; if it runs out, the slow-connection popup opens, and the
 * next reply cancels the timer and closes the popup before the base handles that reply. The
 * refresh and lost-connection popups pick their texts here and go out through
 * VessClientErrorReportManager. The constructor hooks this object into the net controller, the
 * error reporting and both users of the server time.
 */
#include "backend/VessDataManager.h"

#include <memory>
#include <new>
#include <tuple>

#include "backend/VO/ServerClock.h"
#include "backend/VO/VessValueObjects.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/seams/IConnectionTexts.h"
#include "backend/seams/IPopupFront.h"
#include "backend/seams/ITutorialProbe.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "r51core/backend/ErrorCodes.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/utils/IServerTimeSource.h"
#include "r51core/utils/SharedObjectUtils.h"

namespace backend {

using r51core::backend::ErrorCodes;
using r51core::backend::NetController;
using r51core::managers::I18nManager;
using seams::SeamRegistry;

namespace {

// The local flags that are due once a day (the newspaper's first start of a day) count their days
// on the server's clock, as the records' activity windows do. The data manager is made again in
// place on a soft restart, so the one it points to outlives every use.
class DataManagerServerTime final : public r51core::utils::IServerTimeSource {
public:
    explicit DataManagerServerTime(const VessDataManager* data) : data_(data) {}
    [[nodiscard]] std::optional<double> serverTime() const override {
        const double t = data_->serverTime();
        // NaN is the one double unequal to itself, so a NaN time becomes nullopt while 0 still
        // counts as a time.
        return t == t ? std::optional<double>(t) : std::nullopt;
    }

private:
    const VessDataManager* data_;
};

seams::IPopupFront& popups() {
    return SeamRegistry::instance().get<seams::IPopupFront>();
}
} // namespace

void VessDataManager::forgetProcessState() {
    // The pending task captures `this`, and rebuilding sets slowTimer_ back to 0. Left running, it
    // could no longer be cancelled and would open the popup on the new object.
    cancelSlowTimer();
    // Made again in place: the state is the base's.
    std::destroy_at(this);
    ::new (this) VessDataManager(Token{});
}

VessDataManager::VessDataManager(Token) : DataManager(this) {
    NetController::instance().setDataManagerInstance(this);
    r51core::backend::ClientErrorReportManager::install(&VessClientErrorReportManager::instance());
    // The records' activity windows read the server clock through here.
    VO::ServerClock::setProvider([this]() -> std::optional<double> {
        double t = serverTime();
        return t == t ? std::optional<double>(t) : std::nullopt;
    });
    // Without it every day flag stored no time, and the newspaper never opened on a new day.
    r51core::utils::SharedObjectUtils::setServerTimeSource(std::make_shared<DataManagerServerTime>(this));
}

void VessDataManager::initializeNetController(NetController& netController,
                                              std::optional<r51core::backend::NetControllerConfig>) {
    // Whatever is passed, the game runs the gateway on the default batching.
    DataManager::initializeNetController(netController, r51core::backend::NetControllerConfig{});
}

void VessDataManager::registerClass() {
    DataManager::registerClass();
    auto& registry = platform::amf::ClassAliasRegistry::instance();
    VO::VessValueObjects::registerAdZoneAlias(registry);
    VO::VessValueObjects::registerGameAliases(registry);
}

void VessDataManager::cancelSlowTimer() {
    // 0 stands for no pending timer, so a repeated call does nothing.
    if (slowTimer_ != 0) {
        platform::MainLoop::instance().cancel(slowTimer_);
        slowTimer_ = 0;
    }
}

void VessDataManager::send(const std::string& command, Callback callback, Callback failureCallback,
                           std::vector<platform::amf::Value> args) {
    // One timer serves all calls, so a new send drops the one an earlier call armed. With A sent
    // at 0 and B at 2000, both asking for a blocker, the popup is due at 5000, not 3000.
    cancelSlowTimer();
    // Without a gateway or a metadata record no timer is armed, but the command still goes to the
    // base.
    if (gateway_ != nullptr) {
        auto meta = gateway_->getServiceMetaData(command);
        if (meta && meta->showBlocker) {
            slowTimer_ = platform::MainLoop::instance().callAfter(DELAY_POPUP_TIME, [this] {
                // The task has already fired, so its id is dropped first; otherwise
                // showServerDelayPopup() would cancel a spent id.
                slowTimer_ = 0;
                showServerDelayPopup();
            });
        }
    }
    // Sent only after the timer is armed, so that a reply arriving during this very call would
    // still find a timer to cancel.
    DataManager::send(command, std::move(callback), std::move(failureCallback), std::move(args));
}

void VessDataManager::showServerDelayPopup() {
    cancelSlowTimer();
    // A popup still waiting in the queue counts too, so a second slow call does not stack another.
    if (!popups().isSlowConnectionPopupShownOrQueued()) {
        popups().showSlowConnectionPopup();
    }
}

void VessDataManager::hideServerDelayPopup() {
    // A reply within the delay finds only the timer to stop; a later one finds the popup to close.
    cancelSlowTimer();
    popups().closeSlowConnectionPopups();
}

void VessDataManager::handleServiceReply(r51core::backend::ServiceCall& call,
                                         const platform::amf::Value& args,
                                         const r51core::backend::VO::TransportVOPtr& data) {
    // Runs for the reply of any service, and before the base: if a callback calls send() during
    // the handling, the timer it arms must not be cancelled here.
    hideServerDelayPopup();
    DataManager::handleServiceReply(call, args, data);
}

std::shared_ptr<r51core::backend::VO::ServiceMetaVo>
VessDataManager::getServiceMetaVO(const r51core::backend::ServiceCall& call) {
    auto meta = DataManager::getServiceMetaVO(call);
    // A call without metadata passes through as null, and the probe is then not asked.
    if (meta && !SeamRegistry::instance().get<seams::ITutorialProbe>().isFirstTutorialPlayed()) {
        // Set on the gateway's own record: the service stays critical for the rest of the session.
        meta->isCritical = true;
    }
    return meta;
}

void VessDataManager::showSuccessivePingFailPopup() {
    DataManager::showSuccessivePingFailPopup();
    const auto& texts = I18nManager::instance();
    std::string title;
    std::string body;
    // The connection can fail before the localised texts are loaded; the built-in ones are then
    // chosen by the device's locale, mapped to a game locale first.
    if (texts.hasData()) {
        title = texts.getGenericText("NETWORK_CHANGE_POPUP_TITLE");
        body = texts.getGenericText("NETWORK_CHANGE_POPUP_MESSAGE");
    } else {
        std::tie(title, body) = SeamRegistry::instance().get<seams::IConnectionTexts>().noInternetTexts(
            VessClientErrorReportManager::gameLocaleOf(
                r51core::managers::DeviceConfigManager::instance().device_locale()));
    }
    VessClientErrorReportManager::showGenericBlockingPopup(ErrorCodes::COULDNOT_CONNECT_TO_SERVER, title,
                                                           body);
}

bool VessDataManager::showForceRefreshPopup() {
    const auto& texts = I18nManager::instance();
    // Before the texts are loaded the fallback is English, whatever the device's locale.
    std::string title = texts.hasData() ? texts.getGenericText("NEW_RELEASE_HEADER") : "New Content";
    std::string body = texts.hasData() ? texts.getGenericText("NEW_RELEASE_BODY")
                                       : "New content has been released!  Please refresh.";
    VessClientErrorReportManager::showGenericBlockingPopup(ErrorCodes::NEW_RELEASE, title, body);
    return true;
}

bool VessDataManager::showForceRefreshSingleSessionPopup() {
    const auto& texts = I18nManager::instance();
    VessClientErrorReportManager::showGenericBlockingPopup(ErrorCodes::MULTIPLE_SESSIONS,
                                                           texts.getGenericText("MULTIPLE_GAME_HEADER"),
                                                           texts.getGenericText("MULTIPLE_GAME_BODY"));
    // The new-release popup leaves this flag untouched.
    askedToRefresh_ = true;
    return true;
}

void VessDataManager::showSplashScreenPopupAndroid() {
    // Before the popup queue exists the request is dropped, not kept for later.
    if (popups().isPopupQueueInitialized()) {
        popups().showAndroidSplashPopup();
    }
}

void VessDataManager::closeSplashScreenPopupAndroid() {
    popups().closeAndroidSplashPopupIfLast();
}

} // namespace backend
