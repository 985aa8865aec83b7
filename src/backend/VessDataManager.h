#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/DataManager.h"

namespace backend {

// The game's data manager, the one object through which every feature calls the server. On top of
// the framework's it registers the game's record aliases, shows the slow-connection popup for
// services that ask for it, supplies the game's blocking refresh popups, and treats every service
// as critical while the first tutorial is unplayed.
class VessDataManager : public platform::Singleton<VessDataManager, platform::ProcessReset::Scope::Process>,
                        public r51core::backend::DataManager {
    friend Singleton;

public:
    static constexpr double DELAY_POPUP_TIME = 3000;

    // reset() keeps the server clock and the version state, as every start resets the data manager
    // itself; a new process has neither.
    void forgetProcessState();

    void send(const std::string& command, Callback callback, Callback failureCallback,
              std::vector<platform::amf::Value> args = {}) override;
    void handleServiceReply(r51core::backend::ServiceCall& call, const platform::amf::Value& args,
                            const r51core::backend::VO::TransportVOPtr& data) override;
    void showSuccessivePingFailPopup() override;
    bool showForceRefreshPopupPublic() { return showForceRefreshPopup(); }
    bool showForceRefreshSingleSessionPopupPublic() { return showForceRefreshSingleSessionPopup(); }
    void showSplashScreenPopupAndroid();
    void closeSplashScreenPopupAndroid();

    [[nodiscard]] bool slowConnectionTimerPending() const { return slowTimer_ != 0; }

private:
    explicit VessDataManager(Token);

    void initializeNetController(r51core::backend::NetController& netController,
                                 std::optional<r51core::backend::NetControllerConfig> config) override;
    void registerClass() override;
    [[nodiscard]] std::shared_ptr<r51core::backend::VO::ServiceMetaVo>
    getServiceMetaVO(const r51core::backend::ServiceCall& call) override;
    bool showForceRefreshPopup() override;
    bool showForceRefreshSingleSessionPopup() override;

    void cancelSlowTimer();
    void showServerDelayPopup();
    void hideServerDelayPopup();

    platform::MainLoop::TaskId slowTimer_ = 0;
};

} // namespace backend
