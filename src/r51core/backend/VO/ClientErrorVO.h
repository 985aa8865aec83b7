#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/RecordFields.h"

namespace r51core::backend::VO {

// One client error as sent to the server with "error.logClientError". No _explicitType: it travels
// under its registered alias.
class ClientErrorVO : public platform::amf::AmfRecordBase<ClientErrorVO> {
public:
    static constexpr std::string_view ALIAS = "r51core.backend.VO.ClientErrorVO";
    static const platform::amf::RecordFields<ClientErrorVO>& fields() {
        static const platform::amf::RecordFields<ClientErrorVO> f{
            {"error_code", &ClientErrorVO::error_code},
            {"file", &ClientErrorVO::file},
            {"line", &ClientErrorVO::line},
            {"exception_message", &ClientErrorVO::exception_message},
            {"stack_trace", &ClientErrorVO::stack_trace},
            {"user_id", &ClientErrorVO::user_id},
        };
        return f;
    }

    std::int32_t error_code = 0;
    std::string file;
    std::int32_t line = 0; // never filled by the reporter
    std::string exception_message;
    std::optional<std::string> stack_trace; // null where the runtime gives none
    std::int32_t user_id = 0;
};

} // namespace r51core::backend::VO
