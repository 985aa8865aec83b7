/*
 * Captures remoting requests and answers them from a script, through main loop timers. send()
 * stores the request in requests_ and its reply handler in live_, then asks scripted() for an
 * answer; respond() books it, deliver() builds the packet and finish() hands it over. Replies,
 * time-outs and encoding failures all end in finish(), where the first to arrive removes the live_
 * entry and the rest find nothing. requests_ keeps its records after that, so tests can still
 * inspect them.
 */
#include "support/net/FakeRemotingTransport.h"

#include <exception>

#include "platform/amf/ClassAliasRegistry.h"
#include "platform/core/DebugOutput.h"

namespace platform::net {

std::string CapturedRemotingRequest::command() const {
    return packet.messages.empty() ? std::string() : packet.messages.front().targetUri;
}

std::string CapturedRemotingRequest::responseUri() const {
    return packet.messages.empty() ? std::string() : packet.messages.front().responseUri;
}

std::vector<amf::Value> CapturedRemotingRequest::args() const {
    std::vector<amf::Value> out;
    if (packet.messages.empty()) {
        return out;
    }
    const amf::Value& body = packet.messages.front().body;
    for (std::size_t i = 0; i < body.size(); ++i) {
        out.push_back(body.at(i));
    }
    return out;
}

amf::Value CapturedRemotingRequest::arg(std::size_t index) const {
    return packet.messages.empty() ? amf::Value() : packet.messages.front().body.at(index);
}

// An absent header and one holding a default value look the same here; hasHeader() tells them
// apart.
amf::Value CapturedRemotingRequest::header(const std::string& name) const {
    const amf::RemotingHeader* h = packet.header(name);
    return h != nullptr ? h->value : amf::Value();
}

bool CapturedRemotingRequest::hasHeader(const std::string& name) const {
    return packet.header(name) != nullptr;
}

FakeRemotingReply FakeRemotingReply::result(amf::Value body, double delayMs) {
    FakeRemotingReply r;
    r.kind = Kind::Result;
    r.body = std::move(body);
    r.delayMs = delayMs;
    return r;
}

FakeRemotingReply FakeRemotingReply::status(amf::Value body, double delayMs) {
    FakeRemotingReply r = result(std::move(body), delayMs);
    r.kind = Kind::Status;
    return r;
}

// The HTTP status is set after of() has built the failure, so httpStatus replaces whatever of()
// put there.
FakeRemotingReply FakeRemotingReply::fail(RemotingFailure::Kind kind, double delayMs, int httpStatus) {
    FakeRemotingReply r;
    r.kind = Kind::Failure;
    r.failure = RemotingFailure::of(kind, "scripted failure");
    r.failure.status = httpStatus;
    r.delayMs = delayMs;
    return r;
}

// The packet carries its own headers; any added with withHeader() are not used for this kind.
FakeRemotingReply FakeRemotingReply::raw(amf::RemotingPacket packet, double delayMs) {
    FakeRemotingReply r;
    r.kind = Kind::Packet;
    r.packet = std::move(packet);
    r.delayMs = delayMs;
    return r;
}

FakeRemotingReply FakeRemotingReply::hold() {
    FakeRemotingReply r;
    r.kind = Kind::Hold;
    return r;
}

// Returns this same reply for chaining. On a temporary, the result has to be copied within the
// same expression, as a return statement does.
FakeRemotingReply& FakeRemotingReply::withHeader(std::string name, amf::Value value, bool mustUnderstand) {
    headers.push_back(amf::RemotingHeader{std::move(name), mustUnderstand, std::move(value)});
    return *this;
}

// The registry is kept as a plain pointer and must outlive the transport.
FakeRemotingTransport::FakeRemotingTransport(const amf::ClassAliasRegistry* registry)
    : registry_(registry != nullptr ? registry : &amf::ClassAliasRegistry::instance()) {}

FakeRemotingTransport::~FakeRemotingTransport() {
    auto& loop = MainLoop::instance();
    for (auto& [id, live] : live_) {
        loop.cancel(live.timer);
        loop.cancel(live.timeout);
    }
}

void FakeRemotingTransport::replyTo(const std::string& command, FakeRemotingReply reply) {
    standing_[command] = std::move(reply);
}

void FakeRemotingTransport::replyOnce(const std::string& command, FakeRemotingReply reply) {
    once_[command].push_back(std::move(reply));
}

void FakeRemotingTransport::on(const std::string& command, Handler handler) {
    handlers_[command] = std::move(handler);
}

// Captured requests, pending ones and replies already booked are kept.
void FakeRemotingTransport::clearScript() {
    standing_.clear();
    once_.clear();
    handlers_.clear();
}

// Returns copies, so their answered flags do not change when a reply arrives later.
std::vector<CapturedRemotingRequest> FakeRemotingTransport::requestsFor(const std::string& command) const {
    std::vector<CapturedRemotingRequest> out;
    for (const auto& r : requests_) {
        if (r.command() == command) {
            out.push_back(r);
        }
    }
    return out;
}

std::vector<std::uint64_t> FakeRemotingTransport::pendingIds() const {
    std::vector<std::uint64_t> out;
    for (const auto& [id, live] : live_) {
        out.push_back(id);
    }
    return out;
}

// The pointer goes into requests_ and may dangle after the next send() makes the vector grow.
CapturedRemotingRequest* FakeRemotingTransport::find(RequestId id) {
    for (auto& r : requests_) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

// An empty result leaves the request pending, just as a Hold reply does.
std::optional<FakeRemotingReply> FakeRemotingTransport::scripted(const CapturedRemotingRequest& request) {
    std::string command = request.command();
    auto once = once_.find(command);
    if (once != once_.end() && !once->second.empty()) {
        FakeRemotingReply r = std::move(once->second.front());
        once->second.erase(once->second.begin());
        return r;
    }
    auto handler = handlers_.find(command);
    if (handler != handlers_.end() && handler->second) {
        auto fn = handler->second; // the handler may script again
        return fn(request);
    }
    auto standing = standing_.find(command);
    if (standing != standing_.end()) {
        return standing->second;
    }
    return std::nullopt;
}

RemotingTransport::RequestId FakeRemotingTransport::send(const std::string& url,
                                                         const amf::RemotingPacket& packet, double timeoutMs,
                                                         ReplyHandler handler) {
    RequestId id = nextId_++;
    auto& loop = MainLoop::instance();
    CapturedRemotingRequest captured;
    captured.id = id;
    captured.url = url;
    captured.sentAtMs = loop.now();
    std::optional<RemotingFailure> encodeFailure;
    try {
        // Encoding and decoding gives the test the packet as a receiver would read it. If the
        // codec throws, the packet is kept as it was passed in and the failure is reported later.
        captured.packet = amf::RemotingPacket::decode(packet.encode(registry_), registry_);
    } catch (const std::exception& e) {
        captured.packet = packet;
        encodeFailure = RemotingFailure::of(RemotingFailure::Kind::IOError,
                                            std::string("the request could not be encoded: ") + e.what());
    }
    requests_.push_back(captured);
    // Registered before the script is asked, so a handler that calls respond() with this id finds
    // the request live.
    live_[id].handler = std::move(handler);

    std::weak_ptr<char> alive = alive_;
    if (encodeFailure) {
        // Even a zero delay goes through the loop, so the caller has the id before its handler
        // runs. The script is not consulted and no time-out is booked on this path.
        live_[id].timer = loop.callAfter(0, [this, alive, id, f = *encodeFailure]() {
            if (!alive.expired()) {
                finish(id, f);
            }
        });
        return id;
    }
    // Zero or less means no time-out. With a time-out of 1000 and a reply delayed by 1500, the
    // failure arrives at 1000 and finish() cancels the reply.
    if (timeoutMs > 0) {
        live_[id].timeout = loop.callAfter(timeoutMs, [this, alive, id]() {
            if (!alive.expired()) {
                finish(id, RemotingFailure::of(RemotingFailure::Kind::Timeout, "no reply in time"));
            }
        });
    }
    std::optional<FakeRemotingReply> reply = scripted(requests_.back());
    if (reply && live_.count(id) != 0) {
        respond(id, std::move(*reply));
    }
    return id;
}

void FakeRemotingTransport::respond(std::uint64_t id, FakeRemotingReply reply) {
    auto it = live_.find(id);
    // Hold returns before the timer is touched, so a reply booked earlier still arrives.
    if (it == live_.end() || reply.kind == FakeRemotingReply::Kind::Hold) {
        return;
    }
    auto& loop = MainLoop::instance();
    // A second respond() before delivery replaces the first, and its delay counts from now.
    loop.cancel(it->second.timer);
    std::weak_ptr<char> alive = alive_;
    // Read before the call, because the order of arguments is not fixed and the capture moves
    // reply away.
    double delay = reply.delayMs;
    it->second.timer = loop.callAfter(delay, [this, alive, id, reply = std::move(reply)]() {
        if (!alive.expired()) {
            deliver(id, reply);
        }
    });
}

void FakeRemotingTransport::deliver(RequestId id, const FakeRemotingReply& reply) {
    using K = FakeRemotingReply::Kind;
    if (reply.kind == K::Failure) {
        finish(id, reply.failure);
        return;
    }
    amf::RemotingPacket packet;
    if (reply.kind == K::Packet) {
        packet = reply.packet;
    } else {
        CapturedRemotingRequest* request = find(id);
        packet.version = 0;
        packet.headers = reply.headers;
        amf::RemotingMessage message;
        // The reply is addressed by the request's own response URI: "/3" becomes "/3/onResult" or
        // "/3/onStatus".
        message.targetUri = (request != nullptr ? request->responseUri() : std::string()) +
                            (reply.kind == K::Result ? "/onResult" : "/onStatus");
        message.responseUri = "null";
        message.body = reply.body;
        packet.messages.push_back(std::move(message));
    }
    try {
        // The codec runs before finish() is entered, so if it throws the request is still live and
        // the BadReply below reaches the handler.
        finish(id, amf::RemotingPacket::decode(packet.encode(registry_), registry_));
    } catch (const std::exception& e) {
        // A script that cannot be put on the wire is a mistake in the test: say so loudly.
        trace(std::string("FakeRemotingTransport: scripted reply could not be encoded: ") + e.what());
        finish(id, RemotingFailure::of(RemotingFailure::Kind::BadReply, e.what()));
    }
}

void FakeRemotingTransport::finish(RequestId id, RemotingResult result) {
    auto it = live_.find(id);
    if (it == live_.end()) {
        return;
    }
    auto& loop = MainLoop::instance();
    loop.cancel(it->second.timer);
    loop.cancel(it->second.timeout);
    // The handler is moved out and the entry erased before the call, so it may send or cancel
    // freely and cannot be called twice for one request.
    ReplyHandler handler = std::move(it->second.handler);
    live_.erase(it);
    if (CapturedRemotingRequest* r = find(id)) {
        // Set for failures and time-outs too; a cancelled request keeps false. It is done before
        // the handler runs, since a new send() there could move the records.
        r->answered = true;
    }
    if (handler) {
        handler(std::move(result));
    }
}

// The handler is dropped without being called. Ids already finished or cancelled are ignored and
// do not raise the count.
void FakeRemotingTransport::cancel(RequestId id) {
    auto it = live_.find(id);
    if (it == live_.end()) {
        return;
    }
    auto& loop = MainLoop::instance();
    loop.cancel(it->second.timer);
    loop.cancel(it->second.timeout);
    live_.erase(it);
    ++cancelled_;
}

} // namespace platform::net
