#pragma once

#include <functional>

#include "platform/amf/Value.h"
#include "platform/net/RemotingTransport.h"

namespace platform::net {

// The runtime's responder of a remote call: `result` gets the body of an "/onResult" reply,
// `status` the body of an "/onStatus" reply (the server's fault object). `failure` hears of a call
// that got no usable reply at all (HTTP or transport failure, a packet without its answer), after
// the connection's own event: without it the caller could never tell such a call from a slow one.
// Any of them may be empty.
struct Responder {
    std::function<void(const amf::Value& result)> result;
    std::function<void(const amf::Value& status)> status;
    std::function<void(const RemotingFailure& failure)> failure;

    Responder() = default;
    Responder(std::function<void(const amf::Value&)> onResult,
              std::function<void(const amf::Value&)> onStatus = {},
              std::function<void(const RemotingFailure&)> onFailure = {})
        : result(std::move(onResult)), status(std::move(onStatus)), failure(std::move(onFailure)) {}
};

} // namespace platform::net
