/*
 * Keeps small flags and dates in named local stores. Writers open the store, change it and flush
 * it at once; the check functions read a property and, when it is missing, write a first value
 * through the matching setter. Dates come from one process-wide server time source, which has to
 * be set before day-based checks can use a real time.
 */
#include "r51core/utils/SharedObjectUtils.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/IntConversion.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"

namespace r51core::utils {

namespace {
std::shared_ptr<IServerTimeSource>& timeSource() {
    static std::shared_ptr<IServerTimeSource> source;
    return source;
}
} // namespace

std::string SharedObjectUtils::storeName(const std::string& objectKey, bool namespaced) {
    // The suffix "null" serves both calls without a namespace and users without an id: key "tips"
    // gives "tips_42" for user id 42, else "tips_null".
    std::string suffix = "null";
    if (namespaced) {
        platform::amf::Value id = R51::flashVars().get("socialNetworkUserId");
        if (!id.isNullish()) {
            std::string text = id.asString();
            if (!text.empty()) {
                suffix = text;
            }
        }
    }
    return objectKey + "_" + suffix;
}

SharedObjectUtils::Store SharedObjectUtils::getSharedObject(const std::string& objectKey, bool namespaced) {
    return platform::SettingsStore::open(storeName(objectKey, namespaced));
}

// A failed flush is only logged. The setters still return the store, so a non-null result, or true
// from setBooleanSO, means that the store opened and not that the data reached the disk.
void SharedObjectUtils::flushLogged(platform::SettingsStore& store, const char* method) {
    auto result = store.flush();
    if (result.status == platform::SettingsStore::FlushStatus::Failed) {
        R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, "SharedObjectUtils",
                          "Could not flush local store " + store.name() + ": " + result.error, method);
    }
}

SharedObjectUtils::Store SharedObjectUtils::setSharedObject(const std::string& objectKey,
                                                            const std::string& propertyName,
                                                            platform::amf::Value value, bool namespaced) {
    Store store = getSharedObject(objectKey, namespaced);
    if (!store) {
        return nullptr;
    }
    store->set(propertyName, std::move(value));
    flushLogged(*store, "setSharedObject");
    return store;
}

SharedObjectUtils::Store SharedObjectUtils::setMultiSharedObject(const std::string& objectKey,
                                                                 const platform::amf::Value& data,
                                                                 bool namespaced) {
    Store store = getSharedObject(objectKey, namespaced);
    if (!store) {
        return nullptr;
    }
    // Replaces the whole content: properties missing from data are gone afterwards, whereas
    // setSharedObject leaves the other properties alone.
    store->clear();
    data.forEachProperty(
        [&](const std::string& key, const platform::amf::Value& value) { store->set(key, value); });
    flushLogged(*store, "setMultiSharedObject");
    return store;
}

// The first call stores initialValue and returns it, and later calls return what is stored.
// defaultBln is the answer only when the store cannot be opened.
bool SharedObjectUtils::checkBooleanSO(const std::string& objectKey, bool initialValue, bool defaultBln,
                                       const std::string& propertyName) {
    Store store = getSharedObject(objectKey);
    if (!store) {
        return defaultBln;
    }
    if (store->has(propertyName)) {
        return store->get(propertyName).asBool();
    }
    if (!setBooleanSO(objectKey, initialValue, propertyName)) {
        return defaultBln;
    }
    return initialValue;
}

bool SharedObjectUtils::setBooleanSO(const std::string& objectKey, bool value,
                                     const std::string& propertyName) {
    return setSharedObject(objectKey, propertyName, value) != nullptr;
}

bool SharedObjectUtils::checkDayBasedSO(const std::string& objectKey, bool defaultBln,
                                        double timeAdjustment) {
    Store store = getSharedObject(objectKey);
    if (!store) {
        return defaultBln;
    }
    // An existing date is compared but not renewed, so once the day has passed this stays true
    // until setDayBasedSO writes a new date.
    if (store->has(DEFAULT_DATE_PROPERTY_NAME)) {
        std::int64_t stored = store->get(DEFAULT_DATE_PROPERTY_NAME).asInt();
        std::int64_t now = platform::toInt32(serverTimeOrNaN());
        // The sum is made in 64 bits, so a stored date near the 32-bit limit does not overflow.
        // Exactly DAYS_1 later is still false.
        return now > stored + DAYS_1;
    }
    // The first check records the date and counts as due. timeAdjustment matters only here: -3600
    // at time 1000000 stores 996400, which brings the next due time an hour forward.
    if (!setDayBasedSO(objectKey, timeAdjustment)) {
        return defaultBln;
    }
    return true;
}

bool SharedObjectUtils::setDayBasedSO(const std::string& objectKey, double timeAdjustment) {
    return setSharedObject(objectKey, DEFAULT_DATE_PROPERTY_NAME, serverTimeOrNaN() + timeAdjustment) !=
           nullptr;
}

void SharedObjectUtils::setServerTimeSource(std::shared_ptr<IServerTimeSource> source) {
    // Shares ownership, so the source lives at least until another one, or null, replaces it.
    timeSource() = std::move(source);
}

double SharedObjectUtils::serverTimeOrNaN() {
    const auto& source = timeSource();
    std::optional<double> t = source ? source->serverTime() : std::nullopt;
    // NaN stands both for no source and for a source that has no time yet; adding a timeAdjustment
    // leaves it NaN.
    return t ? *t : std::numeric_limits<double>::quiet_NaN();
}

} // namespace r51core::utils
