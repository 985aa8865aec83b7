#pragma once

#include <functional>

#include "platform/amf/Value.h"

namespace platform::net {

// The runtime's responder of a remote call: `result` gets the body of an "/onResult" reply,
// `status` the body of an "/onStatus" reply (the server's fault object). Either may be empty.
struct Responder {
    std::function<void(const amf::Value& result)> result;
    std::function<void(const amf::Value& status)> status;

    Responder() = default;
    Responder(std::function<void(const amf::Value&)> onResult,
              std::function<void(const amf::Value&)> onStatus = {})
        : result(std::move(onResult)), status(std::move(onStatus)) {}
};

} // namespace platform::net
