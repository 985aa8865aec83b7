/*
 * Declares a request record whose ids, parameters and timestamp stay as text, while the two sender
 * objects stay as raw AMF values.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One pending message-centre request.
class RequestVO : public platform::amf::AmfRecordBase<RequestVO> {
public:
    static constexpr std::string_view NAME = "RequestVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.RequestVO";

    Text external_request_id;
    Text request_key;
    Text sender_user_id;
    Text sender_snf_id;
    Text request_params;
    std::int32_t request_type = 0;
    Text sent_timestamp;
    // Held as a generic value, so code that reads it must check what it contains.
    platform::amf::Value sender;
    platform::amf::Value sendUser;

    [[nodiscard]] static const platform::amf::RecordFields<RequestVO>& fields();
};

} // namespace backend::VO
