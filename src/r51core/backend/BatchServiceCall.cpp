/*
 * Sends several service calls as one remote call and deals the single reply out to them.
 * addToBatch() fills calls_ and records_ in step, so a position in the reply's "rets" list names
 * the call it belongs to. When signing is on, arguments leave as JSON text with a hash, and
 * replies to calls with hashData set are checked with the same hash. onBatchServiceReply() first
 * goes through the checks that concern the whole batch and then answers the calls from last to
 * first; answered_ keeps a caller from being told twice.
 */
#include "r51core/backend/BatchServiceCall.h"

#include "platform/codec/Json.h"
#include "platform/codec/Md5.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/BuildSettings.h"
#include "r51core/backend/NetController.h"

namespace r51core::backend {

using platform::amf::Value;

namespace {
// Gives an empty Value while the launch parameters are not set up yet.
Value launchParameter(const char* name) {
    return Game::flashVarsInited() ? Game::getFlashVars().get(name) : Value();
}

// Session stamps compare by value: a number equals its decimal text.
bool sameStamp(const Value& stamp, const std::string& held) {
    return stamp.asString() == held;
}

// A missing stamp, 0, "" and "0" all count as no stamp, and the session check is then skipped.
bool stampPresent(const Value& stamp) {
    if (stamp.isNullish()) {
        return false;
    }
    if (stamp.isNumber()) {
        return stamp.asNumber() != 0;
    }
    std::string s = stamp.asString();
    return !s.empty() && s != "0";
}
} // namespace

BatchServiceCall::BatchServiceCall(int sequence, NetController& controller, ReplyContext context)
    : ServiceCall(COMMAND, nullptr, Value()), sequence_(sequence), controller_(controller),
      context_(std::move(context)) {}

bool BatchServiceCall::securityEnabled() {
    return launchParameter("app_security_enabled").asString() == "Y";
}

// For version "1.2" and sequence 7 the text is "|1.2|7|" followed by the signing constant. The
// sequence makes equal messages hash differently from batch to batch.
std::string BatchServiceCall::getKeyForHash() const {
    return "|" + launchParameter("gameVersion").asString() + "|" + std::to_string(sequence_) + "|" +
           BuildSettings::signingConstant();
}

std::string BatchServiceCall::getHash(const std::string& message) const {
    return platform::Md5::hash(message + getKeyForHash());
}

// Both lists grow by one per call; adding to only one would shift the replies onto the wrong
// calls.
void BatchServiceCall::addToBatch(std::shared_ptr<ServiceCall> service) {
    Value args = service->callbackArgs();
    if (securityEnabled()) {
        // The very text that is sent gets hashed. Missing or empty arguments still send a pair,
        // made of the empty text and its hash.
        std::string text =
            (!args.isNullish() && args.size() > 0) ? platform::Json::stringify(args) : std::string();
        args = Value::array({Value(text), Value(getHash(text))});
    }
    Value record = Value::object();
    record.set("service_name", Value(service->serviceName()));
    record.set("method_name", service->methodName() ? Value(*service->methodName()) : Value(nullptr));
    record.set("args", args.isUndefined() ? Value(nullptr) : args);
    records_.push(record);
    calls_.push_back(std::move(service));
}

std::string BatchServiceCall::getActualServiceName() const {
    std::string out;
    for (const auto& c : calls_) {
        out += c->getActualServiceName() + ",";
    }
    return out;
}

std::vector<Value> BatchServiceCall::remoteArguments() const {
    return {Value(sequence_), records_};
}

// Builds a failure in the shape of a server record, so callers get it through their usual
// callback. The payload is an empty object rather than null.
VO::TransportVOPtr BatchServiceCall::failureRecord(const std::string& command, const std::string& message) {
    auto record = std::make_shared<VO::TransportVO>();
    record->command = command;
    Value error = Value::object();
    error.set("errorCode", Value(SERVER_RESPONSE_ERROR));
    error.set("action", Value(IGNORE_AND_CONTINUE));
    error.set("message", Value(message));
    record->errorVO = error;
    record->payload = Value::object();
    return record;
}

// Returns null when the list is too short or the element is no TransportVO; the reply loop passes
// that null on to mutatePayload().
VO::TransportVOPtr BatchServiceCall::recordAt(const Value& rets, std::size_t index) {
    if (index >= rets.size()) {
        return nullptr;
    }
    Value element = rets.at(index);
    if (!element.isObject() || element.alias() != VO::TransportVO::ALIAS) {
        return nullptr;
    }
    auto record = std::make_shared<VO::TransportVO>();
    record->readFrom(element);
    return record;
}

// Returns the record with its payload replaced by the parsed data, or null with the reason in why,
// which becomes the message of the failure record.
VO::TransportVOPtr BatchServiceCall::verifySigned(const ServiceCall& call, VO::TransportVOPtr record,
                                                  std::string& why) const {
    Value data = record->payload.isNullish() ? Value() : record->payload.get("data");
    if (!data.isString()) {
        logError("Signed reply without a data text :" + call.serviceName(), call.methodName());
        why = "The signed reply carries no data text.";
        return nullptr;
    }
    // Hashes the text as received; writing the parsed value out again could change spacing or key
    // order and with them the hash.
    std::string digest = getHash(data.stringRef());
    Value parsed;
    try {
        parsed = platform::Json::parse(data.stringRef());
    } catch (const std::exception& e) {
        logError("Signed reply data is not JSON :" + call.serviceName(), call.methodName());
        why = std::string("The signed reply data is not JSON: ") + e.what();
        return nullptr;
    }
    record->payload = parsed;
    if (launchParameter("bypassSecurity").asString() != "Y" && digest != record->hash) {
        logError("Hash Mismatch :" + call.serviceName(), call.methodName());
        why = "The reply signature does not match.";
        return nullptr;
    }
    return record;
}

void BatchServiceCall::logError(const std::string& message, const std::optional<std::string>& method) const {
    R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, "[object BatchServiceCall]", message, method);
}

void BatchServiceCall::answerAllWithFailure(const std::string& message) {
    logError("Batch " + std::to_string(sequence_) + " failed: " + message);
    if (answered_) {
        return;
    }
    // Set before the callbacks run, so a callback that leads back here finds the batch already
    // answered.
    answered_ = true;
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        (*it)->callback(failureRecord((*it)->command(), message));
    }
}

void BatchServiceCall::onBatchServiceReply(const Value& reply) {
    if (reply.isNullish() || (reply.isBoolean() && !reply.asBool())) {
        logError("We got wrong result");
        answerAllWithFailure("The batch reply was empty.");
        controller_.onBatchReplyHandled(sequence_);
        return;
    }
    // The batch is neither answered nor reported as handled on this path; the controller takes
    // over with its popup.
    Value broken = reply.get("sequenceBroken");
    if (broken.isString() && broken.stringRef() == "yes") {
        controller_.showRefreshPopupDueToNetProblem();
        return;
    }
    if (context_.setServerTime) {
        if (auto seconds = NetController::serverTimeOf(reply)) {
            context_.setServerTime(*seconds);
        } else {
            logError("Batch reply " + std::to_string(sequence_) +
                     " carries no server time: the server clock keeps its last value");
        }
    }
    // Checked before "rets" is read, so that the records of another session reach no caller.
    if (context_.clientSSTS) {
        Value stamp = reply.get("clientSSTS");
        const std::string held = context_.clientSSTS();
        if (stampPresent(stamp) && !sameStamp(stamp, held)) {
            if (held == CLEARED_SESSION || !context_.onForeignSession) {
                // A reply to a session this client has ended (a soft restart is under way): the
                // calls that waited for it are gone with that session.
                logError("Ignoring a batch reply of another client session");
                return;
            }
            // The server holds a newer session of this player: another device took over. The
            // calls still hear of it, or a scene finish or a purchase would wait for ever.
            logError("Batch reply " + std::to_string(sequence_) +
                     " names another client session: the game was opened elsewhere");
            context_.onForeignSession();
            answerAllWithFailure("The game was opened in another session.");
            controller_.onBatchReplyHandled(sequence_);
            return;
        }
    }
    Value rets = reply.get("rets");
    if (!rets.isArray()) {
        logError("Return result set is not an Array");
        answerAllWithFailure("The batch reply has no list of replies.");
        controller_.onBatchReplyHandled(sequence_);
        return;
    }

    // A late reply to a batch already answered with failures: the data still reaches the payload
    // and top-level handlers, but no caller is told twice.
    const bool deliver = !answered_;
    answered_ = true;
    const bool signing = securityEnabled();
    // Counts down without taking the unsigned index below 0 inside the loop: three calls are
    // visited as 2, 1, 0.
    for (std::size_t n = calls_.size(); n-- > 0;) {
        ServiceCall& call = *calls_[n];
        VO::TransportVOPtr record = recordAt(rets, n);
        if (signing && record && call.hashData) {
            std::string why;
            record = verifySigned(call, record, why);
            if (!record) {
                // An untrusted reply: the caller hears of a failure, and its data is applied nowhere.
                if (deliver) {
                    call.callback(failureRecord(call.command(), why));
                }
                continue;
            }
        }
        // Runs only after the signature check. It also gets a null record, and a null result is
        // still handed to the callback when delivering, so the caller is not left waiting.
        record = controller_.mutatePayload(reply, record);
        if (!record) {
            logError("Failed service call :" + call.serviceName(), call.methodName());
        }
        if (deliver) {
            call.callback(record);
        } else if (record && context_.runCommonPayloadHandlers) {
            context_.runCommonPayloadHandlers(record->payload);
        }
    }
    // Comes after the single calls and works on the whole reply, also when that reply is late.
    controller_.executeCommonDataHandlers(reply);
    controller_.onBatchReplyHandled(sequence_);
}

} // namespace r51core::backend
