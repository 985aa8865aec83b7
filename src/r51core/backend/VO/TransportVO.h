#pragma once

#include <string>
#include <string_view>

#include "platform/amf/AmfRecordBase.h"
#include "platform/amf/RecordFields.h"
#include "platform/amf/Value.h"

namespace r51core::backend::VO {

// The reply to one server call. `errorVO` is an untyped object {errorCode, action, message}; absent
// or with errorCode 0 means success. `payload` holds the call's result by key.
class TransportVO : public platform::amf::AmfRecordBase<TransportVO> {
public:
    static constexpr std::string_view ALIAS = "r51core.backend.VO.TransportVO";
    static const platform::amf::RecordFields<TransportVO>& fields();

    std::string command;
    platform::amf::Value errorVO;
    std::string errorMessage;
    platform::amf::Value payload;
    double serverTime = 0;
    std::string hash;

    // errorVO's errorCode (0 when there is no errorVO).
    [[nodiscard]] int errorCode() const;
    [[nodiscard]] bool isFailure() const { return errorCode() != 0; }
    // errorVO's action and message ("" when absent).
    [[nodiscard]] std::string errorAction() const;
    [[nodiscard]] std::string errorText() const;
};

} // namespace r51core::backend::VO
