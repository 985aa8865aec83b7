/*
 * Binds the names of the service meta collection's fields to the members that hold them.
 */
#include "r51core/backend/VO/ServiceMetaCollectionVo.h"

namespace r51core::backend::VO {

const platform::amf::RecordFields<ServiceMetaCollectionVo>& ServiceMetaCollectionVo::fields() {
    // Built on the first call and shared by later ones, so the returned reference outlives the
    // call.
    static const platform::amf::RecordFields<ServiceMetaCollectionVo> f{
        {"serviceTS", &ServiceMetaCollectionVo::serviceTS},
        {"serviceCT", &ServiceMetaCollectionVo::serviceCT},
        {"arrayOfServiceMetaVo", &ServiceMetaCollectionVo::arrayOfServiceMetaVo},
        {"batchTimeOut", &ServiceMetaCollectionVo::batchTimeOut},
    };
    return f;
}

} // namespace r51core::backend::VO
