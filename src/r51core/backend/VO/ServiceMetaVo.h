#pragma once

#include <string>
#include <string_view>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/RecordFields.h"

namespace r51core::backend::VO {

// What the server says of one operation the client may call.
class ServiceMetaVo : public platform::amf::AmfRecordBase<ServiceMetaVo> {
public:
    static constexpr std::string_view ALIAS = "r51core.backend.VO.ServiceMetaVo";
    static const platform::amf::RecordFields<ServiceMetaVo>& fields();

    std::string serviceName; // the full "service.method"
    bool serviceOncePerSession = false;
    bool hashData = false;
    bool isCritical = false;
    bool alwaysProcess = false;
    bool showBlocker = false;
};

} // namespace r51core::backend::VO
