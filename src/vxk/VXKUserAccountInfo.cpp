/*
 * Reads and writes an account's gift limits and counters in the dictionary it inherits from. Keys
 * come from the texts of VXKUserAccountInfoType, and the per-recipient ones get "_" and the user
 * id appended, so readers and writers must build them alike. Numbers may be stored as texts or
 * doubles; the integer readers bring both to 32 bits through toInt32. The details taken in by
 * setPerUserData go under a key of their own, apart from those counters.
 */
#include "vxk/VXKUserAccountInfo.h"

#include <cmath>

#include "platform/codec/Json.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "vxk/UriDecoder.h"

namespace vxk {

using platform::amf::Value;
using T = VXKUserAccountInfoType;

VXKUserAccountInfo::VXKUserAccountInfo(const std::shared_ptr<VXKDictionary>& source) {
    // A null source leaves the record empty. The result of the read is dropped, so the caller is
    // not told when the text could not be used.
    if (source) {
        (void)fromJSONString(source->getValue("uaiJsonString"));
    }
}

// Never fails: an absent key and a value that is neither number nor text both give 0, so a caller
// cannot tell them from a stored 0.
std::int32_t VXKUserAccountInfo::plainInt(std::int32_t type) const {
    const VXKValue* e = entry(keyOf(type));
    if (e == nullptr) {
        return 0;
    }
    if (const auto* d = std::get_if<double>(e)) {
        return toInt32(*d);
    }
    if (const auto* s = std::get_if<std::string>(e)) {
        // NaN is the fallback for text without a number, and toInt32 makes 0 of it.
        return toInt32(Value(*s).asNumber(std::nan("")));
    }
    return 0;
}

std::int32_t VXKUserAccountInfo::getSentGiftCount(const std::optional<std::string>& userId) const {
    if (!userId) {
        return -1;
    }
    // For the user id "42" the key is "sentGiftCountPerUser_42".
    return getValueAsInt(keyOf(T::SENT_GIFT_COUNT_PER_USER) + "_" + *userId);
}

std::int32_t VXKUserAccountInfo::getSentGiftExpiration(const std::optional<std::string>& userId) const {
    if (!userId) {
        return -1;
    }
    return getValueAsInt(keyOf(T::SENT_GIFT_EXPIRATION_PER_USER) + "_" + *userId);
}

VXKStatus VXKUserAccountInfo::incrementSentGiftCountForUser(const std::string& userId) {
    std::int32_t count = getSentGiftCount(userId);
    std::int32_t expiration = getSentGiftExpiration(userId);
    // Both values at 0 mean that nothing is recorded for this user yet, so a new count starts
    // together with its expiration.
    if (count == 0 && expiration == 0) {
        // Adding 0.5 before the floor rounds to the nearest second: 5600 ms gives 6, and the
        // expiration below becomes 6 + 86400 = 86406, one day later.
        double nowSeconds = std::floor(platform::MainLoop::instance().clock().wallMs() / 1000.0 + 0.5);
        (void)setUserAccountInfo(T(T::SENT_GIFT_COUNT_PER_USER), 1.0, userId);
        (void)setUserAccountInfo(T(T::SENT_GIFT_EXPIRATION_PER_USER), nowSeconds + 86400.0, userId);
        return VXKStatus(VXKStatus::SUCCESS);
    }
    // Later gifts raise the count alone and leave the expiration as stored. The sum is a double
    // because that is the number type Data takes.
    return setUserAccountInfo(T(T::SENT_GIFT_COUNT_PER_USER), static_cast<double>(count) + 1.0, userId);
}

void VXKUserAccountInfo::setPerUserData(const std::optional<std::string>& userDataString) {
    if (!userDataString || userDataString->empty()) {
        platform::trace("setPerUserData: no per-user data");
        return;
    }
    // The text arrives URI-encoded and has to be decoded before it is JSON. Parsing comes before
    // any store, so an error here leaves the record as it was.
    Value parsed = platform::Json::parse(UriDecoder::decodeURI(*userDataString));
    auto details = std::make_shared<VXKDictionary>();
    // The sections are merged into one dictionary keyed by recipient, without noting the section.
    // A recipient found in two of them is set twice under the same key, in the order of this list.
    for (const char* section : {"gameaccount", "facebook", "gamecenter"}) {
        Value s = parsed.get(section);
        if (!s.isObject()) {
            continue;
        }
        for (const auto& [recipient, value] : s.properties()) {
            auto one = std::make_shared<VXKDictionary>();
            (void)one->setValueFromInt("count", value.get("count").asInt());
            (void)one->setValueFromInt("expiration", value.get("expiration").asInt());
            (void)details->setValueFromDictionary(recipient, one);
        }
    }
    (void)setValueFromDictionary("sentGiftPerUserDetails", details);
}

VXKStatus VXKUserAccountInfo::setUserAccountInfo(const VXKUserAccountInfoType& type, const Data& data,
                                                 const std::optional<std::string>& userId) {
    switch (type.value()) {
    case T::SEND_GIFT_LIMIT:
    case T::ACCEPT_GIFT_LIMIT:
    case T::ACCEPTED_GIFT_COUNT:
    case T::ACCEPTED_GIFT_COUNT_EXPIRATION:
        // These four keep a text as text, which plainInt converts when reading; the user id plays
        // no part for them.
        if (const auto* s = std::get_if<std::string>(&data)) {
            return setValue(keyOf(type.value()), *s);
        }
        return setValueFromInt(keyOf(type.value()), toInt32(std::get<double>(data)));
    case T::SENT_GIFT_COUNT_PER_USER:
    case T::SENT_GIFT_EXPIRATION_PER_USER: {
        if (!userId) {
            return VXKStatus(VXKStatus::INVALID_ARGUMENT);
        }
        // Per-recipient values are always stored as integers: the text "3" becomes 3, and a text
        // without a number becomes NaN and then 0.
        double n = std::holds_alternative<double>(data)
                       ? std::get<double>(data)
                       : Value(std::get<std::string>(data)).asNumber(std::nan(""));
        return setValueFromInt(keyOf(type.value()) + "_" + *userId, toInt32(n));
    }
    default:
        return VXKStatus(VXKStatus::INTERNAL_ERROR);
    }
}

VXKUserAccountInfo::Answer
VXKUserAccountInfo::getUserAccountInfo(const VXKUserAccountInfoType& type,
                                       const std::optional<std::string>& userId) const {
    switch (type.value()) {
    case T::SEND_GIFT_LIMIT:
    case T::ACCEPT_GIFT_LIMIT:
    case T::ACCEPTED_GIFT_COUNT:
    case T::ACCEPTED_GIFT_COUNT_EXPIRATION: {
        const VXKValue* e = entry(keyOf(type.value()));
        // Unlike the integer getters, this keeps "not stored" apart from a stored 0 by answering
        // the empty alternative.
        return e ? Answer(*e) : Answer(std::monostate{});
    }
    case T::SENT_GIFT_COUNT_PER_USER:
    case T::SENT_GIFT_EXPIRATION_PER_USER: {
        if (!userId) {
            return std::int32_t{-1};
        }
        const VXKValue* e = entry(keyOf(type.value()) + "_" + *userId);
        return e ? Answer(*e) : Answer(std::monostate{});
    }
    case T::FULL_DATA:
        // The text lands in Answer's own string alternative and not inside a VXKValue, because the
        // exact type wins.
        return toJSONString();
    default:
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
}

} // namespace vxk
