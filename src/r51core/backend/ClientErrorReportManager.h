#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"

namespace r51core::backend {

// The framework's error reporter: decides for a failed reply whether its error action forces a
// refresh or whether the caller's failure callback gets it. The game installs its own subclass.
class ClientErrorReportManager
    : public platform::Singleton<ClientErrorReportManager, platform::ProcessReset::Scope::Process,
                                 platform::NothingToReset> {
    friend Singleton;

public:
    static constexpr std::int32_t ASSET_MISSING = 301;
    static constexpr std::int32_t INITIALIZATION_ERROR = 305;
    static constexpr std::int32_t PROCESS_MANAGER_TICK = 314;
    static constexpr std::int32_t PROCESS_MANAGER_FRAME = 315;
    static constexpr std::int32_t PROCESS_MANAGER_SCHEDULED = 316;
    static constexpr std::int32_t BAD_CALLBACK_NOTIFIER = 317;
    static constexpr std::int32_t CHAT_CONNECTION_FAILED = 318;
    static constexpr std::int32_t CHAT_MESSAGE_SEND_ERROR = 319;

    static constexpr const char* FORCE_REFRESH = "force_refresh";
    static constexpr const char* IGNORE_AND_CONTINUE = "ignore_and_continue";

    virtual ~ClientErrorReportManager() = default;

    // The base reporter (`instance()`, made on first use) keeps nothing.    // The reporter the application
    // installed (the base one until then).
    static ClientErrorReportManager& current();
    static void install(ClientErrorReportManager* manager);

    // A caught error: the base does nothing with it.
    virtual void reportError(const std::exception* error, std::int32_t errorCode, const std::string& fileName,
                             std::function<void()> callbackOnSuccess = nullptr,
                             std::function<void()> callbackOnError = nullptr);
    // "force_refresh" shows the error and keeps the callback from running; anything else hands the
    // reply (null included) to the callback when there is one.
    void performActionOnError(const VO::TransportVOPtr& result, const VO::ReplyCallback& callBack);
    // The blocking refresh popup of an asset that failed to load (code 1), whose button restarts the
    // game. The framework cannot show it itself; the game's reporter does.
    virtual void showAssetLoadingFailedPopup() {}

protected:
    ClientErrorReportManager() = default;
    virtual void displayErrorMsg(const VO::TransportVOPtr& result);
    virtual void errorPopup(std::int32_t errorCode, const std::string& message) {
        (void)errorCode;
        (void)message;
    }
};

} // namespace r51core::backend
