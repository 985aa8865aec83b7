#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "vxk/VXKDictionary.h"
#include "vxk/VXKUserAccountInfoType.h"

namespace vxk {

// An account's gift limits and counters, kept as a dictionary under the native names of
// VXKUserAccountInfoType; a per-recipient value under the type's key, "_" and the recipient's id.
// The records only hold the values: enforcing the limits is the SDK's own affair.
class VXKUserAccountInfo : public VXKDictionary {
public:
    // What a typed store takes: a text or a number.
    using Data = std::variant<std::string, double>;
    // What a typed read gives: nothing, the stored value, a number, the JSON text, or a refusal.
    using Answer = std::variant<std::monostate, VXKValue, std::int32_t, std::string, VXKStatus>;

    VXKUserAccountInfo() = default;
    // Reads the text value "uaiJsonString" of `source` as the record's JSON text.
    explicit VXKUserAccountInfo(const std::shared_ptr<VXKDictionary>& source);

    [[nodiscard]] std::int32_t sentGiftLimit() const {
        return plainInt(VXKUserAccountInfoType::SEND_GIFT_LIMIT);
    }
    void setSentGiftLimit(std::int32_t v) {
        (void)setValueFromInt(keyOf(VXKUserAccountInfoType::SEND_GIFT_LIMIT), v);
    }
    [[nodiscard]] std::int32_t acceptGiftLimit() const {
        return plainInt(VXKUserAccountInfoType::ACCEPT_GIFT_LIMIT);
    }
    void setAcceptGiftLimit(std::int32_t v) {
        (void)setValueFromInt(keyOf(VXKUserAccountInfoType::ACCEPT_GIFT_LIMIT), v);
    }
    [[nodiscard]] std::int32_t acceptedGiftCount() const {
        return plainInt(VXKUserAccountInfoType::ACCEPTED_GIFT_COUNT);
    }
    void setAcceptedGiftCount(std::int32_t v) {
        (void)setValueFromInt(keyOf(VXKUserAccountInfoType::ACCEPTED_GIFT_COUNT), v);
    }
    [[nodiscard]] std::int32_t acceptedGiftCountExpiration() const {
        return plainInt(VXKUserAccountInfoType::ACCEPTED_GIFT_COUNT_EXPIRATION);
    }
    void setAcceptedGiftCountExpiration(std::int32_t v) {
        (void)setValueFromInt(keyOf(VXKUserAccountInfoType::ACCEPTED_GIFT_COUNT_EXPIRATION), v);
    }

    // 0 when absent, -1 without a user id.
    [[nodiscard]] std::int32_t getSentGiftCount(const std::optional<std::string>& userId) const;
    [[nodiscard]] std::int32_t getSentGiftExpiration(const std::optional<std::string>& userId) const;
    VXKStatus incrementSentGiftCountForUser(const std::string& userId);
    // Throws the parser's error for text that is not JSON; nothing is stored then.
    void setPerUserData(const std::optional<std::string>& userDataString);

    VXKStatus setUserAccountInfo(const VXKUserAccountInfoType& type, const Data& data,
                                 const std::optional<std::string>& userId = std::nullopt);
    [[nodiscard]] Answer getUserAccountInfo(const VXKUserAccountInfoType& type,
                                            const std::optional<std::string>& userId = std::nullopt) const;

    [[nodiscard]] std::string getJSONObjectType() const override { return "VXKUserAccountInfo"; }

private:
    [[nodiscard]] static std::string keyOf(std::int32_t type) { return VXKUserAccountInfoType(type).text(); }
    [[nodiscard]] std::int32_t plainInt(std::int32_t type) const;
};

} // namespace vxk
