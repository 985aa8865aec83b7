/*
 * Binds each wire name of a service's meta record to the member that holds it, in one table built
 * on the first call and shared by later ones.
 */
#include "r51core/backend/VO/ServiceMetaVo.h"

namespace r51core::backend::VO {

const platform::amf::RecordFields<ServiceMetaVo>& ServiceMetaVo::fields() {
    static const platform::amf::RecordFields<ServiceMetaVo> f{
        {"serviceName", &ServiceMetaVo::serviceName},
        {"serviceOncePerSession", &ServiceMetaVo::serviceOncePerSession},
        {"hashData", &ServiceMetaVo::hashData},
        {"isCritical", &ServiceMetaVo::isCritical},
        {"alwaysProcess", &ServiceMetaVo::alwaysProcess},
        {"showBlocker", &ServiceMetaVo::showBlocker},
    };
    return f;
}

} // namespace r51core::backend::VO
