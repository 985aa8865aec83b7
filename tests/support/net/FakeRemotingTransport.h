#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/net/RemotingTransport.h"

namespace platform::amf {
class ClassAliasRegistry;
}

namespace platform::net {

// One request as the fake saw it, after a trip through the wire codec (so what a test inspects
// is what the server would have decoded).
struct CapturedRemotingRequest {
    std::uint64_t id = 0;
    std::string url;
    amf::RemotingPacket packet;
    double sentAtMs = 0;
    bool answered = false;

    // The first message's target ("service.method"), its arguments, a request header's value
    // (undefined when absent).
    [[nodiscard]] std::string command() const;
    [[nodiscard]] std::vector<amf::Value> args() const;
    [[nodiscard]] amf::Value arg(std::size_t index) const;
    [[nodiscard]] amf::Value header(const std::string& name) const;
    [[nodiscard]] bool hasHeader(const std::string& name) const;
    // The first message's response URI ("/3").
    [[nodiscard]] std::string responseUri() const;
};

// What the fake answers one request with.
struct FakeRemotingReply {
    enum class Kind { Result, Status, Failure, Packet, Hold };
    Kind kind = Kind::Result;
    amf::Value body;                          // Result, Status
    std::vector<amf::RemotingHeader> headers; // reply headers, before the message (Result, Status)
    RemotingFailure failure;                  // Failure
    amf::RemotingPacket packet;               // Packet: sent as it is (any target URIs)
    double delayMs = 0;

    static FakeRemotingReply result(amf::Value body, double delayMs = 0);
    static FakeRemotingReply status(amf::Value body, double delayMs = 0);
    static FakeRemotingReply fail(RemotingFailure::Kind kind, double delayMs = 0, int httpStatus = 0);
    static FakeRemotingReply raw(amf::RemotingPacket packet, double delayMs = 0);
    // Keeps the request pending until the test answers it with respond().
    static FakeRemotingReply hold();
    FakeRemotingReply& withHeader(std::string name, amf::Value value, bool mustUnderstand = false);
};

// The test seam under NetConnection. It captures every request and answers from a script,
// on the main loop's clock (delays are virtual-clock milliseconds with testsupport::VirtualTime):
//
//     auto fake = std::make_shared<FakeRemotingTransport>();
//     NetConnection nc(fake);
//     fake->on("service_meta.get_meta_data", [](const CapturedRemotingRequest&) {
//         return FakeRemotingReply::result(metaReply).withHeader("MajorVersionHeader", 12);
//     });
//     fake->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
//     ... time.advance(1); fake->respond(fake->last().id, FakeRemotingReply::result(batchReply));
//
// Per command, first match wins: the one-shot replies queued with replyOnce (in order), then the
// handler given with on(), then the standing reply of replyTo(). A request nothing matches is
// held, to be answered with respond() (or never: a lost reply).
class FakeRemotingTransport final : public RemotingTransport {
public:
    using Handler = std::function<FakeRemotingReply(const CapturedRemotingRequest&)>;

    // Null registry: ClassAliasRegistry::instance().
    explicit FakeRemotingTransport(const amf::ClassAliasRegistry* registry = nullptr);
    ~FakeRemotingTransport() override;
    FakeRemotingTransport(const FakeRemotingTransport&) = delete;
    FakeRemotingTransport& operator=(const FakeRemotingTransport&) = delete;

    void replyTo(const std::string& command, FakeRemotingReply reply);
    void replyOnce(const std::string& command, FakeRemotingReply reply);
    void on(const std::string& command, Handler handler);
    void clearScript();

    // Answers a held request (a no-op for one already answered or cancelled).
    void respond(std::uint64_t id, FakeRemotingReply reply);

    [[nodiscard]] const std::vector<CapturedRemotingRequest>& requests() const { return requests_; }
    [[nodiscard]] const CapturedRemotingRequest& last() const { return requests_.back(); }
    // Requests of one command, in order.
    [[nodiscard]] std::vector<CapturedRemotingRequest> requestsFor(const std::string& command) const;
    // Ids of the requests still waiting for an answer (held, or scheduled for later).
    [[nodiscard]] std::vector<std::uint64_t> pendingIds() const;
    [[nodiscard]] std::size_t cancelledCount() const { return cancelled_; }

    RequestId send(const std::string& url, const amf::RemotingPacket& packet, double timeoutMs,
                   ReplyHandler handler) override;
    void cancel(RequestId id) override;

private:
    struct Live {
        ReplyHandler handler;
        MainLoop::TaskId timer = 0;
        MainLoop::TaskId timeout = 0;
    };
    std::optional<FakeRemotingReply> scripted(const CapturedRemotingRequest& request);
    void deliver(RequestId id, const FakeRemotingReply& reply);
    void finish(RequestId id, RemotingResult result);
    CapturedRemotingRequest* find(RequestId id);

    const amf::ClassAliasRegistry* registry_;
    std::map<std::string, FakeRemotingReply> standing_;
    std::map<std::string, std::vector<FakeRemotingReply>> once_;
    std::map<std::string, Handler> handlers_;
    std::vector<CapturedRemotingRequest> requests_;
    std::map<RequestId, Live> live_;
    RequestId nextId_ = 1;
    std::size_t cancelled_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace platform::net
