/*
 * Numbers the kinds of account data that the typed reads and stores of VXKUserAccountInfo switch
 * on.
 */
#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// The keys of an account's gift limits and counters.
class VXKUserAccountInfoType : public VXKEnum {
public:
    static constexpr std::int32_t SEND_GIFT_LIMIT = 0;
    // This and the next need a user id, which becomes part of the key.
    static constexpr std::int32_t SENT_GIFT_COUNT_PER_USER = 1;
    static constexpr std::int32_t SENT_GIFT_EXPIRATION_PER_USER = 2;
    static constexpr std::int32_t ACCEPT_GIFT_LIMIT = 3;
    static constexpr std::int32_t ACCEPTED_GIFT_COUNT = 4;
    static constexpr std::int32_t ACCEPTED_GIFT_COUNT_EXPIRATION = 5;
    // Can be read, as the whole record in JSON, but not stored.
    static constexpr std::int32_t FULL_DATA = 6;
    static constexpr std::int32_t MAX = 7;

    explicit VXKUserAccountInfoType(std::int32_t value = 0);
};

} // namespace vxk
