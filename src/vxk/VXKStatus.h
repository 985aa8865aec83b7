/*
 * Declares the status codes as integer constants, which the constructor wraps into a status
 * object.
 */
#pragma once

#include "vxk/VXKEnum.h"

namespace vxk {

// The SDK's status codes; every operation answers one.
class VXKStatus : public VXKEnum {
public:
    // Zero is also the constructor's default, so a status built without an argument reads as
    // success.
    static constexpr std::int32_t SUCCESS = 0;
    static constexpr std::int32_t GENERIC_ERROR = 1;
    // VXKUser answers this when reading its JSON throws, VXKUserAccountInfo when a per-recipient
    // store comes without a user id.
    static constexpr std::int32_t INVALID_ARGUMENT = 2;
    // The answer of a typed account store for a type it cannot store, such as fullData.
    static constexpr std::int32_t INTERNAL_ERROR = 3;
    static constexpr std::int32_t OUT_OF_MEMORY = 4;
    static constexpr std::int32_t NO_DATA_AVAILABLE = 5;
    static constexpr std::int32_t NOT_FOUND = 6;
    static constexpr std::int32_t NOT_AUTHORIZED = 7;
    static constexpr std::int32_t OPERATION_NOT_SUPPORTED = 8;
    static constexpr std::int32_t NOT_IMPLEMENTED = 9;
    static constexpr std::int32_t USER_CANCELED = 10;
    static constexpr std::int32_t INVALID_STATE = 11;
    static constexpr std::int32_t READY_TO_DISPATCH = 12;
    static constexpr std::int32_t OPERATION_IN_PROGRESS = 13;
    static constexpr std::int32_t ID_MAPPING_CONFLICT_CASE_1 = 14;
    static constexpr std::int32_t ID_MAPPING_CONFLICT_CASE_2 = 15;
    static constexpr std::int32_t WAITING_FOR_ID_MAPPING_CONFLICT_RESOLUTION = 16;
    static constexpr std::int32_t PARTIAL_SUCCESS = 17;
    static constexpr std::int32_t NETWORK_ERROR = 18;
    static constexpr std::int32_t FAILED_PROFANITY_FILTER = 19;
    static constexpr std::int32_t RESULT_TRUNCATED = 20;
    static constexpr std::int32_t CACHE_NOT_FOUND = 21;
    static constexpr std::int32_t CACHE_STILL_VALID = 22;
    static constexpr std::int32_t USER_UNDERAGE = 23;
    static constexpr std::int32_t CONFIGURATION_ERROR = 24;
    static constexpr std::int32_t MAX_GIFTS_FOR_RECIPIENTS = 25;
    // One past the last code, so it moves up when a code is added, here and in the table of names.
    static constexpr std::int32_t MAX = 26;

    // Explicit, so that a bare integer does not silently turn into a status.
    explicit VXKStatus(std::int32_t value = 0);
};

} // namespace vxk
