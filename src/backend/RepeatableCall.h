#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/backend/VO/TransportVO.h"

namespace backend {

// A call that changes what the player holds (a purchase, a redeem) and whose reply may be lost
// after the server carried it out. Its last argument is a request id, new for each call the player
// makes and the same on every resend, so that the server carries it out once and answers a repeat
// with what it did. When the reply says nothing of the outcome the call is sent again, up to
// `sends` times in all; the caller hears once, with the outcome.
class RepeatableCall {
public:
    // A redeem the server already made is refused when sent again without the id being known, so
    // resending it is safe; a purchase is sent once and its outcome learnt from the player's stats.
    static constexpr int REDEEM_SENDS = 3;

    enum class Outcome {
        Done,    // the server carried it out: the record is its reply
        Refused, // the server said no: the record carries its error
        Unknown, // no reply said what happened, after every send
    };
    using Handler = std::function<void(Outcome outcome, const r51core::backend::VO::TransportVOPtr& reply)>;

    // Sends `command` with `args` followed by a new request id through the game's data manager.
    static void send(const std::string& command, std::vector<platform::amf::Value> args, int sends,
                     Handler done);

    // A failure that proves nothing about the outcome: no record, or one the client made up for a
    // batch reply it could not use (lost, cut, not AMF, a bad signature).
    [[nodiscard]] static bool outcomeUnknown(const r51core::backend::VO::TransportVOPtr& reply);

    // "<session stamp>-<count>-<random hex>": unique to this player's session and this call.
    [[nodiscard]] static std::string newRequestId();
};

} // namespace backend
