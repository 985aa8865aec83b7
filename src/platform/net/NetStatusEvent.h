#pragma once

#include <string>

#include "platform/amf/Value.h"
#include "platform/core/Event.h"

namespace platform::net {

// The runtime's status event of a connection: an info object with at least "code" (e.g.
// "NetConnection.Call.Failed") and "level" ("status", "warning" or "error").
class NetStatusEvent : public EventBase<NetStatusEvent> {
public:
    static constexpr const char* NET_STATUS = "netStatus";

    explicit NetStatusEvent(amf::Value info) : EventBase(NET_STATUS), info_(std::move(info)) {}
    NetStatusEvent(const std::string& code, const std::string& level, const std::string& description = {});

    [[nodiscard]] const amf::Value& info() const { return info_; }
    [[nodiscard]] std::string code() const { return info_.get("code").asString(); }
    [[nodiscard]] std::string level() const { return info_.get("level").asString(); }
    [[nodiscard]] std::string description() const { return info_.get("description").asString(); }

    [[nodiscard]] std::string toString() const override;

private:
    amf::Value info_;
};

} // namespace platform::net
