#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/RecordFields.h"
#include "r51core/backend/VO/ServiceMetaVo.h"

namespace r51core::backend::VO {

// The service meta data that the gateway fetches before anything else.
class ServiceMetaCollectionVo : public platform::amf::AmfRecordBase<ServiceMetaCollectionVo> {
public:
    static constexpr std::string_view ALIAS = "r51core.backend.VO.ServiceMetaCollectionVo";
    static const platform::amf::RecordFields<ServiceMetaCollectionVo>& fields();

    double serviceTS = 0;
    double serviceCT = 0;
    std::vector<std::shared_ptr<ServiceMetaVo>> arrayOfServiceMetaVo;
    // Absent: batches never wait for an earlier reply.
    std::optional<double> batchTimeOut;
};

} // namespace r51core::backend::VO
