/*
 * Ties the status codes to their names; debugText prints a status by its name, while toJSONValue
 * writes its number.
 */
#include "vxk/VXKStatus.h"

namespace vxk {

// The codes run without gaps from 0 to 25 and MAX closes the table. A pair here must agree with
// the header constant of the same name, since callers build a status from the constant. The false
// flag goes with counted codes; the mask types VXKSessionState and VXKSocialNetwork pass true.
VXKStatus::VXKStatus(std::int32_t value)
    : VXKEnum("VXKStatus", false, value,
              {{0, "SUCCESS"},
               {1, "GENERIC_ERROR"},
               {2, "INVALID_ARGUMENT"},
               {3, "INTERNAL_ERROR"},
               {4, "OUT_OF_MEMORY"},
               {5, "NO_DATA_AVAILABLE"},
               {6, "NOT_FOUND"},
               {7, "NOT_AUTHORIZED"},
               {8, "OPERATION_NOT_SUPPORTED"},
               {9, "NOT_IMPLEMENTED"},
               {10, "USER_CANCELED"},
               {11, "INVALID_STATE"},
               {12, "READY_TO_DISPATCH"},
               {13, "OPERATION_IN_PROGRESS"},
               {14, "ID_MAPPING_CONFLICT_CASE_1"},
               {15, "ID_MAPPING_CONFLICT_CASE_2"},
               {16, "WAITING_FOR_ID_MAPPING_CONFLICT_RESOLUTION"},
               {17, "PARTIAL_SUCCESS"},
               {18, "NETWORK_ERROR"},
               {19, "FAILED_PROFANITY_FILTER"},
               {20, "RESULT_TRUNCATED"},
               {21, "CACHE_NOT_FOUND"},
               {22, "CACHE_STILL_VALID"},
               {23, "USER_UNDERAGE"},
               {24, "CONFIGURATION_ERROR"},
               {25, "MAX_GIFTS_FOR_RECIPIENTS"},
               {26, "MAX"}}) {}

} // namespace vxk
