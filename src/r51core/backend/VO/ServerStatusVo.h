#pragma once

#include <string_view>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/RecordFields.h"

namespace r51core::backend::VO {

// A server status record; decoded when the server sends one, read by nothing.
class ServerStatusVo : public platform::amf::AmfRecordBase<ServerStatusVo> {
public:
    static constexpr std::string_view ALIAS = "r51core.backend.VO.ServerStatusVo";
    static const platform::amf::RecordFields<ServerStatusVo>& fields() {
        static const platform::amf::RecordFields<ServerStatusVo> f{
            {"degradationStep", &ServerStatusVo::degradationStep},
            {"time", &ServerStatusVo::time},
        };
        return f;
    }

    double degradationStep = 0;
    double time = 0;
};

} // namespace r51core::backend::VO
