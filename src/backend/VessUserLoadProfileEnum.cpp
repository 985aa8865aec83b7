/*
 * Creates both load profiles with plain new, since std::make_shared cannot reach the private
 * constructor.
 */
#include "backend/VessUserLoadProfileEnum.h"

namespace backend {

void VessUserLoadProfileEnum::pushProfiles() {
    registerProfile(std::shared_ptr<VessUserLoadProfileEnum>(new VessUserLoadProfileEnum(INIT)));
    registerProfile(std::shared_ptr<VessUserLoadProfileEnum>(new VessUserLoadProfileEnum(ADVANCED)));
}

} // namespace backend
