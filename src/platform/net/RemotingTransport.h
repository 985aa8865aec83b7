#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "platform/amf/RemotingPacket.h"

namespace platform::net {

// Why a remoting request got no usable reply. NetConnection turns each kind into one of its
// events (see README.md in this folder).
struct RemotingFailure {
    enum class Kind {
        HttpStatus, // the server answered with a status outside 2xx
        Network,    // refused, reset, host not found, body cut short
        Timeout,    // no reply within the connection's time-out
        Security,   // TLS failure or a scheme that is not allowed
        BadReply,   // a 2xx reply that is not a remoting packet
        IOError     // the request could not be written (an argument the encoder refuses)
    };
    Kind kind = Kind::Network;
    int status = 0;     // HttpStatus: the status
    int errorID = 0;    // the runtime's id, when the kind has one
    std::string text;   // the runtime's text, when the kind has one
    std::string detail; // for logs

    static RemotingFailure of(Kind kind, std::string detail = {}) {
        RemotingFailure f;
        f.kind = kind;
        f.detail = std::move(detail);
        return f;
    }
};

using RemotingResult = std::variant<amf::RemotingPacket, RemotingFailure>;

// The seam under NetConnection: one request packet out, one reply packet (or a failure)
// back, from a pass of the main loop, never inside send(). HttpRemotingTransport posts it over
// HTTP; FakeRemotingTransport (in the tests' support) captures it and plays a script.
class RemotingTransport {
public:
    using RequestId = std::uint64_t;
    using ReplyHandler = std::function<void(RemotingResult result)>;

    virtual ~RemotingTransport() = default;
    // `timeoutMs` 0 means none. The handler is called once, unless the request is cancelled.
    virtual RequestId send(const std::string& url, const amf::RemotingPacket& packet, double timeoutMs,
                           ReplyHandler handler) = 0;
    virtual void cancel(RequestId id) = 0;
};

} // namespace platform::net
