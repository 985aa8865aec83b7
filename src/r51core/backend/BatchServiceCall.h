#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/backend/ServiceCall.h"

namespace r51core::backend {

class NetController;

// One remote call "service_gateway.callServices(sequence, calls)" carrying the calls of one flush,
// and the handler of its reply. It works only on the controller and the reply context it was
// given, so two controllers in one process never see each other's replies.
class BatchServiceCall : public ServiceCall {
public:
    // What a reply needs from the data manager, which hands it to the controller when it
    // initialises. An empty member means there is no data manager: that step is skipped.
    struct ReplyContext {
        std::function<void(double seconds)> setServerTime;
        std::function<std::string()> clientSSTS;
        // The payload handlers of one reply record (run alone for a reply nobody waits for any more).
        std::function<void(const platform::amf::Value& payload)> runCommonPayloadHandlers;
        // The server stamped a reply with another live session of this player: the game was
        // opened elsewhere. Ends the session in the refresh popup that says so.
        std::function<void()> onForeignSession;
    };

    static constexpr const char* COMMAND = "service_gateway.callServices";
    // The error code and action of the failure records that stand in for replies the batch could
    // not deliver (a signature that does not match, a faulted or unusable batch reply).
    static constexpr int SERVER_RESPONSE_ERROR = 303;
    static constexpr const char* IGNORE_AND_CONTINUE = "ignore_and_continue";
    // The session stamp a data manager holds once its session has ended (or before it began).
    static constexpr const char* CLEARED_SESSION = "-1";

    // The controller must outlive the batch: it owns it, as the batch being filled, the batch in
    // flight, or through its connection's pending call.
    BatchServiceCall(int sequence, NetController& controller, ReplyContext context = {});

    // Adds one call, signing its arguments when the launch parameter app_security_enabled is "Y".
    void addToBatch(std::shared_ptr<ServiceCall> service);
    [[nodiscard]] int getNumServiceCalls() const { return static_cast<int>(calls_.size()); }
    [[nodiscard]] std::string getActualServiceName() const override;
    [[nodiscard]] int sequence() const { return sequence_; }
    [[nodiscard]] const std::vector<std::shared_ptr<ServiceCall>>& calls() const { return calls_; }
    // The remote call's two arguments: the sequence number and the list of call records.
    [[nodiscard]] std::vector<platform::amf::Value> remoteArguments() const;

    double batchSentTime = 0;

    // The reply of the remote call.
    void onBatchServiceReply(const platform::amf::Value& reply);
    // The remote call faulted, failed on the way or its reply cannot be used: every call is
    // answered through its failure path with a failure record carrying `message`, once. The
    // controller's bookkeeping is the caller's: a fault is a reply, a lost request is not.
    void answerAllWithFailure(const std::string& message);
    [[nodiscard]] bool callsAnswered() const { return answered_; }

    // "|" + gameVersion + "|" + sequence + "|" + the signing constant.
    [[nodiscard]] std::string getKeyForHash() const;
    // MD5 of the message followed by the key suffix, 32 lower-case hex digits.
    [[nodiscard]] std::string getHash(const std::string& message) const;

    // A failure record for `command`, as the batch builds for replies it cannot deliver.
    [[nodiscard]] static VO::TransportVOPtr failureRecord(const std::string& command,
                                                          const std::string& message);

private:
    static bool securityEnabled();
    // The reply element at `index` as a record, or null when it is not one.
    static VO::TransportVOPtr recordAt(const platform::amf::Value& rets, std::size_t index);
    // Signed replies: the record with its payload parsed, or null when the payload cannot be
    // trusted; `why` then says what was wrong.
    VO::TransportVOPtr verifySigned(const ServiceCall& call, VO::TransportVOPtr record,
                                    std::string& why) const;
    void logError(const std::string& message, const std::optional<std::string>& method = std::nullopt) const;

    int sequence_;
    NetController& controller_;
    ReplyContext context_;
    std::vector<std::shared_ptr<ServiceCall>> calls_;
    platform::amf::Value records_ = platform::amf::Value::array();
    bool answered_ = false;
};

} // namespace r51core::backend
