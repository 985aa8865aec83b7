/*
 * Sends a command whose reply may get lost and repeats it until the outcome is known or the sends
 * are used up. send() builds one shared Attempts record with the request id already among its
 * arguments, and sendOnce() passes it to VessDataManager with a success and a failure callback.
 * The callbacks keep the record alive, and either resend it or report through the handler.
 */
#include "backend/RepeatableCall.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>

#include "backend/VessDataManager.h"
#include "r51core/backend/BatchServiceCall.h"

namespace backend {

using platform::amf::Value;
using r51core::backend::VO::TransportVOPtr;

namespace {
// The sends field is the limit and sent the number made so far. The args already end with the
// request id, so each resend repeats it unchanged.
struct Attempts {
    std::string command;
    std::vector<Value> args;
    RepeatableCall::Handler done;
    int sends = 1;
    int sent = 0;
};

void sendOnce(const std::shared_ptr<Attempts>& state) {
    // Counted before sending, so the number is right even if the reply arrives during the call.
    ++state->sent;
    auto answer = [state](bool success) {
        return [state, success](const TransportVOPtr& reply) {
            // An empty handler means the outcome has been reported, so a further answer is ignored
            // and causes no resend.
            if (!state->done) {
                return;
            }
            // With a limit of 3, unknown answers at sent 1 and 2 send again; at 3 the test 3 < 3
            // fails and Unknown is reported. A refusal with a real error is not repeated.
            if (!success && RepeatableCall::outcomeUnknown(reply) && state->sent < state->sends) {
                sendOnce(state);
                return;
            }
            // The handler is taken out before it is called, so nothing it sets off can report
            // twice. The explicit null is needed because a moved-from std::function has no
            // specified content.
            auto done = std::move(state->done);
            state->done = nullptr;
            done(success                                 ? RepeatableCall::Outcome::Done
                 : RepeatableCall::outcomeUnknown(reply) ? RepeatableCall::Outcome::Unknown
                                                         : RepeatableCall::Outcome::Refused,
                 reply);
        };
    };
    VessDataManager::instance().send(state->command, answer(true), answer(false), state->args);
}
} // namespace

bool RepeatableCall::outcomeUnknown(const TransportVOPtr& reply) {
    return !reply || reply->errorCode() == r51core::backend::BatchServiceCall::SERVER_RESPONSE_ERROR;
}

std::string RepeatableCall::newRequestId() {
    static std::uint64_t count = 0;
    static std::mt19937_64 engine{std::random_device{}()};
    static constexpr char HEX[] = "0123456789abcdef";
    std::uint64_t r = engine();
    // Twelve digits use the low 48 bits of the random number, lowest digit first: a value ending
    // in hex 3a starts the tail with "a3".
    std::string tail(12, '0');
    for (auto& c : tail) {
        c = HEX[r & 0xF];
        r >>= 4;
    }
    return VessDataManager::instance().clientSSTS() + "-" + std::to_string(++count) + "-" + tail;
}

void RepeatableCall::send(const std::string& command, std::vector<Value> args, int sends, Handler done) {
    auto state = std::make_shared<Attempts>();
    state->command = command;
    // A limit of 0 or less still sends once.
    state->sends = std::max(1, sends);
    state->args = std::move(args);
    state->args.emplace_back(newRequestId());
    state->done = std::move(done);
    sendOnce(state);
}

} // namespace backend
