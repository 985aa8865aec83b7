#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/amf/Value.h"
#include "support/net/FakeRemotingTransport.h"

namespace platform::net {

// One call of a batch the game's service gateway sent: "service.method", its arguments, and
// whether its batch has been answered.
struct GatewayCall {
    std::string command;
    amf::Value args;
    bool answered = false;
};

// The calls of the gateway's batches ("service_gateway.callServices") in the order they were sent.
[[nodiscard]] inline std::vector<GatewayCall> gatewayCalls(const FakeRemotingTransport& remote) {
    std::vector<GatewayCall> out;
    for (const auto& batch : remote.requestsFor("service_gateway.callServices")) {
        const amf::Value records = batch.arg(1);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const amf::Value record = records.at(i);
            out.push_back({record.get("service_name").asString() + "." + record.get("method_name").asString(),
                           record.get("args"), batch.answered});
        }
    }
    return out;
}

// The calls of the batches not answered yet.
[[nodiscard]] inline std::vector<GatewayCall> pendingGatewayCalls(const FakeRemotingTransport& remote) {
    std::vector<GatewayCall> out;
    for (auto& call : gatewayCalls(remote)) {
        if (!call.answered) {
            out.push_back(std::move(call));
        }
    }
    return out;
}

// A call's arguments as their texts, parted by `separator`.
[[nodiscard]] inline std::string joinedArgs(const amf::Value& args, const std::string& separator) {
    std::string out;
    for (std::size_t a = 0; a < args.size(); ++a) {
        out += (a ? separator : "") + args.at(a).asString();
    }
    return out;
}

} // namespace platform::net
