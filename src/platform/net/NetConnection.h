#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/RemotingPacket.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Trackable.h"
#include "platform/net/RemotingClient.h"
#include "platform/net/RemotingTransport.h"
#include "platform/net/Responder.h"

namespace platform::net {

// The runtime's NetConnection for remoting in AMF0 (the game's own remoting connection derives from
// it and adds its Credentials setter): calls a gateway over HTTP POST
// ("application/x-amf"), one packet per call, with the persistent request headers of the moment of
// the call. Replies come back on the main loop: "/onResult" to the responder's result callback,
// "/onStatus" to its status callback, reply headers to the client object by name. Failures are
// events on the connection: "netStatus" (NetStatusEvent), "securityError", "ioError",
// "asyncError"; a call that got no answer also goes to its responder's failure callback, after
// the event. README.md in this folder has the full table.
//
// Not batched: the gateway above gathers its calls into one remote call per batch, and a packet
// per call keeps each call's headers (Credentials) exactly as they were when it was made.
class NetConnection : public EventDispatcher, public Trackable {
public:
    // Longer than any batch time-out the gateway works with, so a late reply still arrives and is
    // handled; the gateway may set its own with setTimeoutMs (0: none).
    static constexpr double DEFAULT_TIMEOUT_MS = 180000;

    // On the HTTP transport over HttpClient::instance() when none is given.
    explicit NetConnection(std::shared_ptr<RemotingTransport> transport = nullptr);
    ~NetConnection() override;
    NetConnection(const NetConnection&) = delete;
    NetConnection& operator=(const NetConnection&) = delete;

    // Sets the gateway address. Over HTTP nothing is exchanged until the first call.
    void connect(const std::string& url);
    // Drops the calls in flight (their replies are ignored) and forgets the address.
    void close();
    [[nodiscard]] bool connected() const { return !url_.empty(); }
    [[nodiscard]] const std::string& uri() const { return url_; }

    // Persistent request headers: added, or replaced by name (keeping their place).
    void addHeader(const std::string& name, bool mustUnderstand = false, amf::Value value = amf::Value());
    void removeHeader(const std::string& name);
    [[nodiscard]] const std::vector<amf::RemotingHeader>& headers() const { return headers_; }

    // The receiver of reply headers; none means every reply header is an asynchronous error.
    void setClient(std::shared_ptr<RemotingClient> client) { client_ = std::move(client); }
    [[nodiscard]] const std::shared_ptr<RemotingClient>& client() const { return client_; }

    // Calls `command` ("service.method") with the arguments. Throws an Error (2126) when not
    // connected. An argument the encoder refuses raises an "ioError" event from the loop.
    void call(const std::string& command, Responder responder, std::vector<amf::Value> args = {});
    template <class... A> void call(const std::string& command, Responder responder, A&&... args) {
        call(command, std::move(responder), std::vector<amf::Value>{amf::Value(std::forward<A>(args))...});
    }

    void setTimeoutMs(double ms) { timeoutMs_ = ms; }
    [[nodiscard]] double timeoutMs() const { return timeoutMs_; }
    [[nodiscard]] std::size_t pendingCalls() const { return pending_.size(); }
    [[nodiscard]] RemotingTransport& transport() { return *transport_; }

private:
    struct Pending {
        RemotingTransport::RequestId request = 0;
        std::string command;
        Responder responder;
    };
    void onReply(int callNumber, RemotingResult result);
    void handlePacket(int callNumber, Pending pending, const amf::RemotingPacket& packet);
    void handleHeader(const amf::RemotingHeader& header);
    void dispatchFailure(const RemotingFailure& failure);
    void dispatchAsyncError(const std::string& text, int errorID, const std::string& name);

    std::shared_ptr<RemotingTransport> transport_;
    std::string url_;
    std::vector<amf::RemotingHeader> headers_;
    std::shared_ptr<RemotingClient> client_;
    std::map<int, Pending> pending_; // by call number, the "/n" of the response URI
    int nextCall_ = 1;
    double timeoutMs_ = DEFAULT_TIMEOUT_MS;
};

} // namespace platform::net
