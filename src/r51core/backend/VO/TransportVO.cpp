/*
 * Ties the reply's wire names to its members and reads the untyped error object through accessors
 * that give 0 or empty text when that object is nullish.
 */
#include "r51core/backend/VO/TransportVO.h"

namespace r51core::backend::VO {

const platform::amf::RecordFields<TransportVO>& TransportVO::fields() {
    static const platform::amf::RecordFields<TransportVO> f{
        {"command", &TransportVO::command},           {"errorVO", &TransportVO::errorVO},
        {"errorMessage", &TransportVO::errorMessage}, {"payload", &TransportVO::payload},
        {"serverTime", &TransportVO::serverTime},     {"hash", &TransportVO::hash},
    };
    return f;
}

int TransportVO::errorCode() const {
    // isFailure() rests on this result, so a reply without an error object counts as a success.
    if (errorVO.isNullish()) {
        return 0;
    }
    return errorVO.get("errorCode").asInt(0);
}

std::string TransportVO::errorAction() const {
    return errorVO.isNullish() ? std::string() : errorVO.get("action").asString();
}

std::string TransportVO::errorText() const {
    if (errorVO.isNullish()) {
        return {};
    }
    // Tested before conversion so that a nullish message comes out as empty text.
    platform::amf::Value m = errorVO.get("message");
    return m.isNullish() ? std::string() : m.asString();
}

} // namespace r51core::backend::VO
