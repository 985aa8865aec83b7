#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "r51core/backend/VO/CallbackPair.h"

namespace r51core::backend {

class ServiceCall;

// The stored callback of a call: the call, its argument list and the reply record (null when the
// reply element was not a record).
using ServiceCallback =
    std::function<void(ServiceCall& call, const platform::amf::Value& args, const VO::TransportVOPtr& data)>;

// One server call as the gateway queues it.
class ServiceCall {
public:
    // `args` is the caller's argument list (an array Value, whose identity the data manager keys
    // its callbacks by), or undefined for a call without one.
    ServiceCall(std::string command, ServiceCallback callback, platform::amf::Value args = {});
    virtual ~ServiceCall() = default;

    [[nodiscard]] const std::string& command() const { return command_; }
    [[nodiscard]] const std::string& serviceName() const { return serviceName_; }
    [[nodiscard]] const std::optional<std::string>& methodName() const { return methodName_; }
    // The caller's argument list itself (undefined when the call has none).
    [[nodiscard]] const platform::amf::Value& callbackArgs() const { return args_; }
    // Runs the stored callback with this call, its arguments and the reply record.
    void callback(const VO::TransportVOPtr& data);
    // The command, as fault reports name it.
    [[nodiscard]] virtual std::string getActualServiceName() const { return command_; }

    // Set from the service's meta record when the call is queued.
    std::string name;
    bool oncePerSession = false;
    std::optional<std::string> state; // input of the Credentials token; nothing sets it
    bool hashData = false;

protected:
    std::string command_;
    std::string serviceName_;
    std::optional<std::string> methodName_;
    platform::amf::Value args_;
    ServiceCallback stored_;
};

} // namespace r51core::backend
