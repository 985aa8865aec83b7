/*
 * Collects client errors in a keyed queue that a repeating timer empties to the server, and opens
 * the popups that stop the game or warn the player. Reports pass from reportError through `queue_`
 * to flushQueue, while failed replies pass through errorPopup to showGenericBlockingPopup. The two
 * paths are separate: showing a popup queues no report, and reporting an error shows no popup.
 * Popups, tracking and the game root are reached through SeamRegistry, so those seams must be
 * registered before the popup functions run.
 */
#include "backend/VessClientErrorReportManager.h"

#include <cctype>

#include "backend/ServiceEnum.h"
#include "backend/VessDataManager.h"
#include "backend/VessLocaleTypeEnum.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/IPopupFront.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/TimerEvent.h"
#include "r51core/Game.h"
#include "r51core/backend/ErrorCodes.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"

namespace backend {

using r51core::backend::ErrorCodes;
using r51core::backend::managers::TrackerWrapper;
using r51core::backend::VO::ClientErrorVO;
using r51core::managers::I18nManager;
using seams::SeamRegistry;

namespace {
// Looked up anew on each call instead of being cached, so the registry's current implementation is
// the one used.
seams::IPopupFront& popups() {
    return SeamRegistry::instance().get<seams::IPopupFront>();
}
seams::ITracker& tracker() {
    return SeamRegistry::instance().get<seams::ITracker>();
}
std::string deviceGameLocale() {
    return VessClientErrorReportManager::gameLocaleOf(
        r51core::managers::DeviceConfigManager::instance().device_locale());
}
} // namespace

bool VessClientErrorReportManager::storageWarningQueued_ = false;

// The listener captures `this`, so its handle is kept in the member `tick_` beside the timer it
// belongs to.
VessClientErrorReportManager::VessClientErrorReportManager()
    : timer_(std::make_unique<platform::Timer>(ERROR_QUEUE_FLUSH_TIME)) {
    tick_ = timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { flushQueue(); });
    timer_->start();
}

// Reduces the exception to texts and passes them to the other overload. A null error gives an
// empty message, and only a platform::Error brings a stack trace. The two callbacks are neither
// stored nor called.
void VessClientErrorReportManager::reportError(const std::exception* error, std::int32_t errorCode,
                                               const std::string& fileName, std::function<void()>,
                                               std::function<void()>) {
    std::string message = error ? error->what() : std::string();
    std::optional<std::string> stack;
    if (auto* e = dynamic_cast<const platform::Error*>(error)) {
        stack = e->stackTrace();
    }
    reportError(errorCode, fileName, message, stack);
}

void VessClientErrorReportManager::reportError(std::int32_t errorCode, const std::string& fileName,
                                               const std::string& message,
                                               const std::optional<std::string>& stackTrace) {
    ClientErrorVO record;
    record.exception_message = message;
    record.file = fileName;
    // Errors can be reported before the flash vars exist; the record then keeps its default user
    // id.
    if (r51core::Game::flashVarsInited()) {
        record.user_id = r51core::Game::getFlashVars().get("userId").asInt(0);
    }
    record.stack_trace = stackTrace;
    record.error_code = errorCode;
    if (!queue_) {
        queue_.emplace();
    }
    // One flush sends each distinct code, file and message once, with the last report's data.
    (*queue_)[std::to_string(errorCode) + "_" + fileName + "_" + message] = record;
}

void VessClientErrorReportManager::flushQueue() {
    if (!queue_) {
        return;
    }
    // The map is taken out before anything is sent, so a report made during a send starts a new
    // queue for a later flush and does not alter the map being looped over. The reset is needed
    // because a moved-from optional still counts as holding a value.
    auto queue = std::move(*queue_);
    queue_.reset();
    try {
        bool showExceptions = false;
        if (r51core::Game::flashVarsInited()) {
            auto v = r51core::Game::getFlashVars().get("showExceptions");
            showExceptions = (v.isBoolean() && v.asBool()) || v.asString() == "1" || v.asString() == "true";
        }
        // Records go out in the text order of their keys, not in the order they were reported:
        // "101_..." comes before "99_...".
        for (const auto& [key, record] : queue) {
            VessDataManager::instance().send(ServiceEnum::CLIENT_ERROR_REPORT, nullptr, nullptr,
                                             {record.toValue()});
            if (showExceptions) {
                throw platform::Error(record.exception_message + record.stack_trace.value_or(""));
            }
        }
    } catch (const std::exception& e) {
        if (TrackerWrapper::isInitialized()) {
            TrackerWrapper::getTrackerWrapperInstance().trackError(
                TrackerWrapper::ERROR_REPORT_ERROR, std::string("Error: ") + e.what(), e.what());
        }
    }
}

void VessClientErrorReportManager::displayErrorPopup(const r51core::backend::VO::TransportVOPtr& result) {
    if (result) {
        errorPopup(result->errorCode(), result->errorText());
    }
}

// Unlike displayErrorPopup, this reads the reply without a null test, so the caller must pass one.
void VessClientErrorReportManager::displayErrorMsg(const r51core::backend::VO::TransportVOPtr& result) {
    // The game shows the errorVO's message, not the reply's errorMessage.
    errorPopup(result->errorCode(), result->errorText());
}

// Maximum energy is a game condition and gets its own alert with no refresh. Any other code leads
// to the refresh popup, with the reply's message as the body if there is one, else the localised
// generic text, else the English one.
void VessClientErrorReportManager::errorPopup(std::int32_t errorCode, const std::string& message) {
    if (errorCode == MAX_ENERGY_GAINED) {
        popups().showMaxEnergyAlert();
        return;
    }
    const auto& i18n = I18nManager::instance();
    const bool texts = i18n.hasData();
    std::string header = texts ? i18n.getGenericText("REFRESH") : "Refresh";
    std::string body = !message.empty() ? message
                       : texts          ? i18n.getGenericText("REFRESH_GENERIC_BODY")
                                        : "We have encountered and error and need to refresh the game.";
    // The popup is opened under BACKEND_SERVICE_FAILED, so lastBlockingPopupCode() gives that code
    // and not the `errorCode` passed in.
    showGenericBlockingPopup(ErrorCodes::BACKEND_SERVICE_FAILED, header, body, true, true);
}

void VessClientErrorReportManager::showAssetLoadingFailedPopup() {
    const auto& texts = I18nManager::instance();
    const bool loaded = texts.hasData();
    showGenericBlockingPopup(
        ErrorCodes::ASSET_LOADING_FAILED, loaded ? texts.getGenericText("REFRESH") : ASSETS_FAILED_HEADER,
        loaded ? texts.getGenericText("ASSETS_LOAD_FAIL") : ASSETS_FAILED_BODY, true, true);
}

std::string VessClientErrorReportManager::gameLocaleOf(const std::string& deviceLocale) {
    return VessLocaleTypeEnum::getValidGameLocale(deviceLocale);
}

// Matches the whole locale, case included: "fr_fr" gives "Actualiser", while "fr_ca" falls through
// to "Refresh". Callers therefore pass a locale that gameLocaleOf has already mapped.
std::string VessClientErrorReportManager::refreshLabelFor(const std::string& gameLocale) {
    static const std::pair<const char*, const char*> kLabels[] = {
        {"en_us", "Refresh"},   {"es_la", "Actualizar"}, {"de_de", "Aktualisieren"}, {"it_it", "Aggiorna"},
        {"pt_br", "Atualizar"}, {"ru_ru", "Обновить"},   {"zh_tw", "重新整理"},      {"ja_jp", "更新"},
        {"ko_kr", "새로 고침"}, {"fr_fr", "Actualiser"},
    };
    for (const auto& [locale, label] : kLabels) {
        if (gameLocale == locale) {
            return label;
        }
    }
    return "Refresh";
}

namespace {
// Initialising `tracked` on the first call hands ProcessReset a callback that sets the code back
// to 0; later calls only return the reference.
std::int32_t& lastBlockingCode() {
    static std::int32_t code = 0;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "backend::VessClientErrorReportManager::lastBlockingPopupCode", [] { code = 0; });
    return code;
}
} // namespace

std::int32_t VessClientErrorReportManager::lastBlockingPopupCode() {
    return lastBlockingCode();
}

// With `toRefresh` false the popup gets no button and no callback, and nothing is tracked even if
// `trackError` is true.
void VessClientErrorReportManager::showGenericBlockingPopup(std::int32_t error, const std::string& headerStr,
                                                            const std::string& bodyStr, bool toRefresh,
                                                            bool trackError) {
    // Stored before the update-popup check below, so the code is recorded even when no refresh
    // popup is shown.
    lastBlockingCode() = error;
    std::vector<std::string> buttons;
    if (toRefresh) {
        // Built-in label for use before the texts are loaded, for example "Aktualisieren" for
        // "de_de"; the localised "REFRESH" replaces it once they are.
        std::string label = refreshLabelFor(deviceGameLocale());
        if (trackError && tracker().isInitialized()) {
            tracker().trackGameAction(ErrorCodes::errorCodeString(error).value_or("null"), "reload_game",
                                      bodyStr);
        }
        if (I18nManager::instance().hasData()) {
            label = I18nManager::instance().getGenericText("REFRESH");
        }
        buttons.push_back(label);
    }
    // Done ahead of the early return, so the overlay is also lifted when the update popup wins.
    SeamRegistry::instance().get<seams::IGameRoot>().hideLoadingOverlay();
    if (popups().isUpdatePopupActiveOrQueued()) {
        return; // the update popup wins
    }
    popups().showRefreshPopup(headerStr, bodyStr, buttons,
                              toRefresh ? std::function<void()>(&forceGameRefresh) : nullptr);
}

// Does not touch the last blocking code, and opens its popup without asking whether another one is
// queued.
void VessClientErrorReportManager::showGameUpdatePopup(std::int32_t error, const std::string& headerStr,
                                                       const std::string& bodyStr, bool showTwoButtons,
                                                       bool showXButton) {
    if (tracker().isInitialized()) {
        tracker().trackGameAction(ErrorCodes::errorCodeString(error).value_or("null"), "update_game",
                                  bodyStr);
    }
    SeamRegistry::instance().get<seams::IGameRoot>().hideLoadingOverlay();
    popups().showUpdatePopup(headerStr, bodyStr, showTwoButtons, showXButton);
}

void VessClientErrorReportManager::forceGameRefresh() {
    SeamRegistry::instance().get<seams::IGameRoot>().forceGameRefresh();
}

void VessClientErrorReportManager::showStorageSpacePostPopup() {
    auto& front = popups();
    if (front.lowStorageWarningShownThisRun()) {
        return;
    }
    // Too early to show a popup: the request is remembered for flushPendingErrors. This test comes
    // before the one for an active popup, which is only asked once the queue exists.
    if (!front.isPopupQueueInitialized()) {
        storageWarningQueued_ = true;
        return;
    }
    if (front.isLowStoragePopupActive()) {
        return;
    }
    front.showLowStoragePopup();
}

// Concerns the storage warning only; queued error records are sent by flushQueue. Call it once the
// popup queue is initialised, as an earlier call just sets the flag again. The flag is not cleared
// here, so a later call runs through the same checks once more.
void VessClientErrorReportManager::flushPendingErrors() {
    if (storageWarningQueued_) {
        showStorageSpacePostPopup();
    }
}

// Unsent records are discarded, not flushed. The last blocking code is left alone, since its own
// ProcessReset callback clears it.
void VessClientErrorReportManager::reset() {
    queue_.reset();
    storageWarningQueued_ = false;
    timer_ = std::make_unique<platform::Timer>(ERROR_QUEUE_FLUSH_TIME);
    tick_ = timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { flushQueue(); });
    timer_->start();
}

} // namespace backend
