/*
 * Builds, once, the table that maps the wire names of a request to its members, mixing text, one
 * integer and two untyped AMF values.
 */
#include "backend/VO/RequestVO.h"

namespace backend::VO {

const platform::amf::RecordFields<RequestVO>& RequestVO::fields() {
    static const platform::amf::RecordFields<RequestVO> table = [] {
        platform::amf::RecordFields<RequestVO> t;
        t.add("external_request_id", &RequestVO::external_request_id);
        t.add("request_key", &RequestVO::request_key);
        t.add("sender_user_id", &RequestVO::sender_user_id);
        t.add("sender_snf_id", &RequestVO::sender_snf_id);
        t.add("request_params", &RequestVO::request_params);
        t.add("request_type", &RequestVO::request_type);
        t.add("sent_timestamp", &RequestVO::sent_timestamp);
        // "sender" and "sendUser" are two separate wire fields, so neither row can stand in for
        // the other.
        t.add("sender", &RequestVO::sender);
        t.add("sendUser", &RequestVO::sendUser);
        return t;
    }();
    return table;
}

} // namespace backend::VO
