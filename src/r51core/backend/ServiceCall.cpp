/*
 * Splits a dotted command into service and method once, at construction, and later passes the
 * reply record to the stored callback.
 */
#include "r51core/backend/ServiceCall.h"

namespace r51core::backend {

ServiceCall::ServiceCall(std::string command, ServiceCallback callback, platform::amf::Value args)
    : command_(std::move(command)), args_(std::move(args)), stored_(std::move(callback)) {
    auto first = command_.find('.');
    serviceName_ = command_.substr(0, first);
    // Without a dot the method stays unset; "a.b.c" gives service "a" and method "b".
    if (first != std::string::npos) {
        auto second = command_.find('.', first + 1);
        methodName_ =
            command_.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
}

void ServiceCall::callback(const VO::TransportVOPtr& data) {
    if (stored_) {
        stored_(*this, args_, data);
    }
}

} // namespace r51core::backend
