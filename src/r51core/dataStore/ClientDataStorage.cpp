/*
 * Keeps one row per dataId, with a count and a reset time, in an SQLite file under the cache
 * folder. Each read or write first passes ready(), which opens the file and makes the table when
 * needed. Database errors are logged and turned into an empty result or 0, so callers see no
 * exception from a statement. The state flags last until reset().
 */
#include "r51core/dataStore/ClientDataStorage.h"

#include <cmath>
#include <string>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/SqliteError.h"

namespace r51core::dataStore {

namespace {
constexpr const char* FILE_NAME = "BasicInfo.db";
constexpr double STORE_EPOCH = 1'000'000'000.0;
} // namespace

void ClientDataStorage::logError(const char* what, const std::exception& error) {
    platform::DebugOutput::write(platform::TraceLevel::Warning,
                                 std::string("Error message: ") + error.what());
    platform::DebugOutput::write(platform::TraceLevel::Warning, std::string("Details: ") + what);
}

bool ClientDataStorage::open() {
    // The path is worked out once and kept until reset(); the connection is checked on each call
    // and opened again if it is closed.
    if (!filesResolved_) {
        auto& files = platform::FileStore::instance();
        const auto folder = files.root(platform::FileRoot::Cache) / "db";
        // A folder that cannot be made shows as a file that cannot be opened, below.
        static_cast<void>(files.createDirectories(folder));
        file_ = folder / FILE_NAME;
        filesResolved_ = true;
    }
    if (!db_.isOpen()) {
        try {
            db_.open(file_);
        } catch (const std::exception& e) {
            logError("the counter database could not be opened", e);
        }
    }
    return db_.isOpen();
}

void ClientDataStorage::initialize() {
    if (tablePrepared_) {
        return;
    }
    if (!open()) {
        // From here on ready() answers false without trying the file again, until reset() clears
        // the flag.
        notAvailable_ = true;
        platform::DebugOutput::write(platform::TraceLevel::Warning,
                                     "Database could not be created :( ... No where to save the DB.");
        return;
    }
    try {
        db_.execute("CREATE TABLE IF NOT EXISTS userinfo (dataId INTEGER PRIMARY KEY, resetTimestamp "
                    "NUMERIC, currentCount INTEGER)");
    } catch (const std::exception& e) {
        logError("the counter table could not be made", e);
    }
    // Prepared even after an error: each later statement then meets the error on its own.
    tablePrepared_ = true;
}

bool ClientDataStorage::ready() {
    if (notAvailable_) {
        return false;
    }
    if (!tablePrepared_) {
        initialize();
        if (notAvailable_) {
            return false;
        }
    }
    // The table may be prepared while the connection is closed, so it is opened again if need be.
    // A failure at this point is not remembered, and the next call tries again.
    return open();
}

std::optional<VO::ClientDataVO> ClientDataStorage::selectFriendInviteData(std::int32_t dataId) {
    if (!ready()) {
        return std::nullopt;
    }
    try {
        const auto row = db_.queryRow(
            "SELECT dataId, resetTimestamp, currentCount FROM userinfo WHERE dataId = ?", {dataId});
        // A missing row and a failed read look the same to the caller.
        if (!row) {
            return std::nullopt;
        }
        VO::ClientDataVO vo;
        vo.dataId = row->getInt("dataId");
        vo.resetTimestamp = row->getDouble("resetTimestamp");
        vo.currentCount = row->getInt("currentCount");
        return vo;
    } catch (const std::exception& e) {
        logError("the counter could not be read", e);
        return std::nullopt;
    }
}

std::int32_t ClientDataStorage::insertFriendInviteData(std::int32_t dataId) {
    if (!ready()) {
        return 0;
    }
    try {
        // dataId is the primary key, so inserting an id that already exists fails and ends in 0.
        db_.execute("INSERT INTO userinfo (dataId, resetTimestamp, currentCount) VALUES (?, 0, 0)", {dataId});
        return 1;
    } catch (const std::exception& e) {
        logError("the counter could not be added", e);
        return 0;
    }
}

std::int32_t ClientDataStorage::updateFriendInviteData(std::int32_t currentCount, double resetTimestamp,
                                                       std::int32_t dataId) {
    if (!ready()) {
        return 0;
    }
    try {
        // The values follow the placeholders, not this method's parameter order. 1 means that the
        // statement ran: an id without a row changes nothing and still gives 1.
        db_.execute("UPDATE userinfo SET resetTimestamp = ?, currentCount = ? WHERE dataId = ?",
                    {resetTimestamp, currentCount, dataId});
        return 1;
    } catch (const std::exception& e) {
        logError("the counter could not be written", e);
        return 0;
    }
}

VO::ClientDataVO ClientDataStorage::getClientDataVO(std::int32_t dataId) {
    if (auto row = selectFriendInviteData(dataId)) {
        return *row;
    }
    // The result is ignored on purpose: even when nothing can be stored, the caller gets a usable
    // record with its id set.
    static_cast<void>(insertFriendInviteData(dataId));
    VO::ClientDataVO fresh;
    fresh.dataId = dataId;
    return fresh;
}

double ClientDataStorage::storeSeconds(double wallMs) {
    const double seconds = std::floor(wallMs * 0.001);
    // Example: 1,700,000,000,500 ms becomes 1,700,000,000 s and is stored as 700,000,000. Exactly
    // 1,000,000,000 s or less is kept unshifted.
    return seconds > STORE_EPOCH ? seconds - STORE_EPOCH : seconds;
}

double ClientDataStorage::getSaveCurTime() {
    return storeSeconds(platform::MainLoop::instance().clock().wallMs());
}

void ClientDataStorage::reset() {
    // With the flags cleared too, the next access works out the path again and retries a database
    // that was marked unavailable.
    db_.close();
    file_.clear();
    filesResolved_ = false;
    tablePrepared_ = false;
    notAvailable_ = false;
}

} // namespace r51core::dataStore
