#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Timer.h"
#include "r51core/backend/ClientErrorReportManager.h"
#include "r51core/backend/VO/ClientErrorVO.h"

namespace backend {

// The game's error reporter: queues client error records and sends them every 10 s as
// "error.logClientError", and opens the blocking popups (refresh, update, maximum energy, low
// storage).
class VessClientErrorReportManager
    : public platform::Singleton<VessClientErrorReportManager, platform::ProcessReset::Scope::Process>,
      public r51core::backend::ClientErrorReportManager {
    using Own = platform::Singleton<VessClientErrorReportManager, platform::ProcessReset::Scope::Process>;
    friend Own;

public:
    // The game's reporter, not the framework's base one.
    using Own::instance;
    static constexpr double ERROR_QUEUE_FLUSH_TIME = 10000;

    // Server infrastructure errors, refusals of a game action, client-side kinds, a game condition.
    static constexpr std::int32_t KOHANA_EXCEPTION = 99, GENERIC = 100, UNKNOWN_ERROR_CODE = 101,
                                  CACHE_ERROR = 102, SQL_ERROR = 103, DATA_NOT_FOUND = 104,
                                  BAD_ARGUMENT = 105, SNF_ERROR = 106, BAD_REQUEST = 107,
                                  AMF_SERVICE_FAILURE = 108, INVALID_ACTION = 109, DATA_NOT_SAVED = 110,
                                  DATA_REQUIRED = 111, XML_PARSE = 112, FILE_PARSE = 113;
    static constexpr std::int32_t DELEGATION_LOCKED = 200, NOT_ENOUGH_MONEY = 201, NEIGHBOR_NOT_FOUND = 202,
                                  ENCOUNTER_LIMIT_REACHED = 203, NEIGHBOR_NOT_FOUND_FOR_HELP = 204,
                                  NEIGHBOR_NOT_ELIGIBLE_FOR_HELP = 205, ENCOUNTER_LOCKED_CITY_SAD = 206,
                                  ENCOUNTER_LOCKED_LEVEL_TOO_LOW = 207, ENCOUNTER_LIMIT_UPDATE_ERROR = 208,
                                  BUILDING_ACTION_NOT_ALLOWED = 209, GAME_CMS_ERROR = 210;
    static constexpr std::int32_t ASSET_MISSING = 301, UNKNOWN_STATIC_DATA_REQUEST = 302,
                                  SERVER_RESPONSE_ERROR = 303, BAD_CALLBACK_NOTIFIER = 304,
                                  INITIALIZATION_ERROR = 305, ON_TICK = 306, ON_MOUSE_UP = 307,
                                  ON_MOUSE_DOWN = 308, ON_MOUSE_MOVE_GAMEPLAY = 309,
                                  ON_MOUSE_MOVE_CONSTRUCTION = 310, ON_MOVING_BUILDING = 311,
                                  ON_SAVING_BUILDING = 312, ON_TWEETING = 313, PROCESS_MANAGER_TICK = 314,
                                  PROCESS_MANAGER_FRAME = 315, PROCESS_MANAGER_SCHEDULED = 316,
                                  NEGATIVE_GUILD_ID = 317;
    static constexpr std::int32_t MAX_ENERGY_GAINED = 101003;

    // The singleton; creating it starts the flush timer.

    void reportError(const std::exception* error, std::int32_t errorCode, const std::string& fileName,
                     std::function<void()> callbackOnSuccess = nullptr,
                     std::function<void()> callbackOnError = nullptr) override;
    // Same, for an error given as message and stack text.
    void reportError(std::int32_t errorCode, const std::string& fileName, const std::string& message,
                     const std::optional<std::string>& stackTrace);
    // The error popup for a failed reply; features call it from their own failure callbacks.
    void displayErrorPopup(const r51core::backend::VO::TransportVOPtr& result);

    static void showGenericBlockingPopup(std::int32_t error, const std::string& headerStr,
                                         const std::string& bodyStr, bool toRefresh = true,
                                         bool trackError = true);
    static void showGameUpdatePopup(std::int32_t error, const std::string& headerStr,
                                    const std::string& bodyStr, bool showTwoButtons, bool showXButton);
    static void forceGameRefresh();
    static void showStorageSpacePostPopup();
    // The error code of the last blocking popup asked for (0 before any): the popup front is told
    // only its texts.
    [[nodiscard]] static std::int32_t lastBlockingPopupCode();
    static void flushPendingErrors();

    // The refresh label of a game locale, and the game locale of a device locale ("en_us" for a
    // language outside the ten).
    [[nodiscard]] static std::string refreshLabelFor(const std::string& gameLocale);
    [[nodiscard]] static std::string gameLocaleOf(const std::string& deviceLocale);

    // Sends what is queued now (the timer's tick).
    void flushQueue();
    [[nodiscard]] std::size_t queuedCount() const { return queue_ ? queue_->size() : 0; }
    // Back to the just-created state: the queue and the early storage warning dropped, the flush
    // timer started again.
    void reset();

protected:
    void displayErrorMsg(const r51core::backend::VO::TransportVOPtr& result) override;
    void errorPopup(std::int32_t errorCode, const std::string& message) override;

public:
    // Before the localised texts are loaded, in place of "REFRESH" / "ASSETS_LOAD_FAIL".
    static constexpr const char* ASSETS_FAILED_HEADER = "Refresh";
    static constexpr const char* ASSETS_FAILED_BODY =
        "Downloading the assets of this part of the game failed. Please reload the game to try again.";
    void showAssetLoadingFailedPopup() override;

private:
    VessClientErrorReportManager();

    std::optional<std::map<std::string, r51core::backend::VO::ClientErrorVO>> queue_;
    std::unique_ptr<platform::Timer> timer_;
    platform::ScopedListener tick_;
    static bool storageWarningQueued_;
};

} // namespace backend
