#pragma once

#include <memory>
#include <string>

#include "platform/amf/Value.h"
#include "platform/storage/SettingsStore.h"
#include "r51core/utils/IServerTimeSource.h"

namespace r51core::utils {

// The game's access to the local key-value stores. A store is named by its key, "_" and a user
// suffix: for a namespaced store the `socialNetworkUserId` of the framework's launch parameters
// (R51::flashVars()), for any other store "null". An absent or empty user id also gives "null",
// so on desktop and devices every store is "<key>_null" for the life of the process, before and
// after the framework's one-time initialisation and across soft restarts.
//
// Every set flushes at once; a flush that fails is written to the framework log. The getters and
// setters give null, and the flag checks their default, when the store cannot be opened.
class SharedObjectUtils {
public:
    static constexpr const char* DEFAULT_BOOLEAN_PROPERTY_NAME = "boolean";
    static constexpr const char* DEFAULT_DATE_PROPERTY_NAME = "date";
    static constexpr int DAYS_1 = 86400;
    static constexpr const char* DEFAULT_NAMESPACE_PATH = "/";

    using Store = std::shared_ptr<platform::SettingsStore>;

    // The store's name for a key.
    [[nodiscard]] static std::string storeName(const std::string& objectKey, bool namespaced = true);

    [[nodiscard]] static Store getSharedObject(const std::string& objectKey, bool namespaced = true);
    static Store setSharedObject(const std::string& objectKey, const std::string& propertyName,
                                 platform::amf::Value value, bool namespaced = true);
    // Replaces every property of the store with those of the record `data` (an object).
    static Store setMultiSharedObject(const std::string& objectKey, const platform::amf::Value& data,
                                      bool namespaced = true);

    // A boolean flag in a namespaced store: its value when set, else `initialValue`, which is then
    // stored; `defaultBln` when the store cannot be opened.
    [[nodiscard]] static bool checkBooleanSO(const std::string& objectKey, bool initialValue = false,
                                             bool defaultBln = false,
                                             const std::string& propertyName = DEFAULT_BOOLEAN_PROPERTY_NAME);
    static bool setBooleanSO(const std::string& objectKey, bool value = false,
                             const std::string& propertyName = DEFAULT_BOOLEAN_PROPERTY_NAME);

    // A flag that comes due once a day of server time has passed since the date stored in it.
    // On first use it stores server time + `timeAdjustment` and answers true. Without server time
    // yet the time counts as 0 (a stored date compares against 0; a date written then reads as 0).
    [[nodiscard]] static bool checkDayBasedSO(const std::string& objectKey, bool defaultBln = false,
                                              double timeAdjustment = 0);
    static bool setDayBasedSO(const std::string& objectKey, double timeAdjustment = 0);

    // Where the day flags read the server time; none set counts as no server time yet.
    static void setServerTimeSource(std::shared_ptr<IServerTimeSource> source);

private:
    static void flushLogged(platform::SettingsStore& store, const char* method);
    [[nodiscard]] static double serverTimeOrNaN();
};

} // namespace r51core::utils
