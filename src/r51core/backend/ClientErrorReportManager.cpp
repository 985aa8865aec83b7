/*
 * Keeps one process-wide pointer to the installed error reporter and routes a failed reply either
 * to a popup or to the caller's callback. current() reads the pointer afresh on each call, so
 * installing null brings the base reporter back. The pointer does not own its reporter, which must
 * therefore stay alive while it is installed.
 */
#include "r51core/backend/ClientErrorReportManager.h"

#include "platform/core/ProcessReset.h"

namespace r51core::backend {

namespace {
ClientErrorReportManager*& installed() {
    static ClientErrorReportManager* manager = nullptr;
    // The application installs its reporter once per process (its data manager does, when made).
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::backend::ClientErrorReportManager", [] { manager = nullptr; },
        platform::ProcessReset::Scope::Process);
    return manager;
}
} // namespace

ClientErrorReportManager& ClientErrorReportManager::current() {
    return installed() != nullptr ? *installed() : instance();
}

void ClientErrorReportManager::install(ClientErrorReportManager* manager) {
    installed() = manager;
}

void ClientErrorReportManager::reportError(const std::exception*, std::int32_t, const std::string&,
                                           std::function<void()>, std::function<void()>) {}

void ClientErrorReportManager::performActionOnError(const VO::TransportVOPtr& result,
                                                    const VO::ReplyCallback& callBack) {
    // A null reply has no action to test and falls through to the callback; displayErrorMsg()
    // dereferences its argument, so it needs a real record.
    if (result && result->errorAction() == FORCE_REFRESH) {
        displayErrorMsg(result);
        return;
    }
    if (callBack) {
        callBack(result);
    }
}

void ClientErrorReportManager::displayErrorMsg(const VO::TransportVOPtr& result) {
    errorPopup(result->errorCode(), result->errorMessage);
}

} // namespace r51core::backend
