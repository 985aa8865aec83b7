/*
 * Supplies the texts that VXKUserAccountInfo uses as dictionary keys, so changing one moves where
 * that value is stored and looked up.
 */
#include "vxk/VXKUserAccountInfoType.h"

namespace vxk {

VXKUserAccountInfoType::VXKUserAccountInfoType(std::int32_t value)
    : VXKEnum("VXKUserAccountInfoType", false, value,
              {{0, "sendGiftLimit"},
               {1, "sentGiftCountPerUser"},
               {2, "sentGiftExpirationPerUser"},
               {3, "acceptGiftLimit"},
               {4, "acceptedGiftCount"},
               {5, "acceptedGiftCountExpiration"},
               {6, "fullData"},
               {7, "max"}}) {}

} // namespace vxk
