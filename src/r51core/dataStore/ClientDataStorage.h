#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/core/Singleton.h"
#include "platform/storage/SqliteDatabase.h"
#include "r51core/dataStore/VO/ClientDataVO.h"

namespace r51core::dataStore {

// Small per-device counters that outlive the game without a server call, in `BasicInfo.db` of the
// cache folder's "db" folder, table `userinfo` (slot, period end, count). The message centre uses
// slot 0 for its friend-invite allowance.
//
// One connection for the process, opened on first use and kept across soft restarts (only the
// process reset, which tests use, lets it go). A database that cannot be opened makes the store
// unavailable for the process: reads give nothing, writes 0, `getClientDataVO` a zero record.
// Database errors never reach the caller: they go to the debug log and the operation fails.
class ClientDataStorage
    : public platform::Singleton<ClientDataStorage, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // Prepares the table when it is not yet; every row operation calls it first.
    void initialize();

    // The slot's row; none when there is none or the database is not usable.
    [[nodiscard]] std::optional<VO::ClientDataVO> selectFriendInviteData(std::int32_t dataId);
    // Adds the slot's row (slot, 0, 0): 1 on success, 0 on failure (a slot that has one already).
    std::int32_t insertFriendInviteData(std::int32_t dataId);
    // Writes the count and the period end into the slot's row: 1 on success (also when no row
    // matched), 0 on failure.
    std::int32_t updateFriendInviteData(std::int32_t currentCount, double resetTimestamp,
                                        std::int32_t dataId);
    // The slot's row, its row made when there is none (or a zero record when the store is unusable).
    [[nodiscard]] VO::ClientDataVO getClientDataVO(std::int32_t dataId);
    // Now in store seconds: whole seconds since 1970, less 1,000,000,000 above that (the main
    // loop's wall clock, so a test's virtual time moves it).
    [[nodiscard]] static double getSaveCurTime();
    // The same from a wall time in milliseconds since 1970.
    [[nodiscard]] static double storeSeconds(double wallMs);

    [[nodiscard]] bool userDBFilesCreated() const { return filesResolved_; }
    [[nodiscard]] bool userDBCreated() const { return tablePrepared_; }
    [[nodiscard]] bool userDBNotAvailable() const { return notAvailable_; }
    // The database file (empty until the first operation resolved it).
    [[nodiscard]] const std::filesystem::path& databaseFile() const { return file_; }

    // Process reset: closes the connection and forgets what was resolved.
    void reset();

private:
    ClientDataStorage() = default;
    bool open();
    // Checks shared by the row operations: false when no statement may run.
    bool ready();
    static void logError(const char* what, const std::exception& error);

    platform::SqliteDatabase db_;
    std::filesystem::path file_;
    bool filesResolved_ = false;
    bool tablePrepared_ = false;
    bool notAvailable_ = false;
};

} // namespace r51core::dataStore
