/*
 * Sends each remoting call as one packet through the transport and brings the answer back to the
 * caller's responder or out as events. call() files an entry in pending_ under a fresh number and
 * sends; the transport's handler leads to onReply, which takes the entry out and passes a failure
 * to dispatchFailure or a packet to handlePacket. A number no longer in pending_ means the call
 * was closed, and its reply is dropped. Reply headers are handled before messages and can change
 * url_ and headers_ for later calls.
 */
#include "platform/net/NetConnection.h"

#include <cstdlib>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/net/AsyncErrorEvent.h"
#include "platform/net/HttpRemotingTransport.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/NetStatusEvent.h"
#include "platform/net/SecurityErrorEvent.h"

namespace platform::net {

namespace {

// "/12/onResult" -> 12 and "onResult"; false for anything else.
bool parseReplyTarget(const std::string& target, int& callNumber, std::string& what) {
    // The shortest target that passes is like "/1/", which gives 1 and an empty name; the caller
    // then ignores the unknown name.
    if (target.size() < 3 || target[0] != '/') {
        return false;
    }
    auto slash = target.find('/', 1);
    // A slash at 1 means there are no digits. A slash at 10 at most leaves nine digits, so the
    // number stays within 999999999 and cannot overflow an int.
    if (slash == std::string::npos || slash == 1 || slash > 10) {
        return false;
    }
    int n = 0;
    for (std::size_t i = 1; i < slash; ++i) {
        if (target[i] < '0' || target[i] > '9') {
            return false;
        }
        // For "/12/onResult" n goes 0, 1, then 1 * 10 + 2 = 12.
        n = n * 10 + (target[i] - '0');
    }
    // The outputs are written only once the whole number has proved valid.
    callNumber = n;
    what = target.substr(slash + 1);
    return true;
}

} // namespace

NetConnection::NetConnection(std::shared_ptr<RemotingTransport> transport)
    : transport_(transport ? std::move(transport) : std::make_shared<HttpRemotingTransport>()) {}

NetConnection::~NetConnection() {
    close();
}

void NetConnection::connect(const std::string& url) {
    url_ = url;
}

void NetConnection::close() {
    // The map is moved out first, so pendingCalls() is already 0 when the first cancel runs and
    // the loop walks a local map. The headers, the client and nextCall_ survive a close, so a call
    // after reconnecting gets a new number.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [n, p] : pending) {
        transport_->cancel(p.request);
    }
    url_.clear();
}

void NetConnection::addHeader(const std::string& name, bool mustUnderstand, amf::Value value) {
    // Names compare exactly here, case included.
    for (auto& h : headers_) {
        if (h.name == name) {
            h.mustUnderstand = mustUnderstand;
            h.value = std::move(value);
            return;
        }
    }
    headers_.push_back(amf::RemotingHeader{name, mustUnderstand, std::move(value)});
}

void NetConnection::removeHeader(const std::string& name) {
    std::erase_if(headers_, [&](const amf::RemotingHeader& h) { return h.name == name; });
}

void NetConnection::call(const std::string& command, Responder responder, std::vector<amf::Value> args) {
    // Checked before a number is taken, so a refused call leaves no entry behind.
    if (!connected()) {
        throw Error("Error #2126: NetConnection object must be connected.", 2126);
    }
    int n = nextCall_++;
    amf::RemotingPacket packet;
    packet.version = 0; // an AMF0 client
    // A copy: headers changed after this point affect later calls only.
    packet.headers = headers_;
    amf::RemotingMessage message;
    message.targetUri = command;
    // Call 7 sends "/7", and its answer is expected at "/7/onResult" or "/7/onStatus".
    message.responseUri = "/" + std::to_string(n);
    message.body = amf::Value::array(std::move(args));
    packet.messages.push_back(std::move(message));

    Pending p;
    p.command = command;
    p.responder = std::move(responder);
    pending_.emplace(n, std::move(p));
    // The handler holds a bare `this`; the token tells it whether the connection still exists
    // before it touches any member.
    std::weak_ptr<const void> alive = lifeToken();
    auto id = transport_->send(url_, packet, timeoutMs_, [this, alive, n](RemotingResult result) {
        if (!alive.expired()) {
            onReply(n, std::move(result));
        }
    });
    // The request id is known only after send() returns, while the entry had to be filed before
    // it. Looking it up again, rather than keeping an iterator, means nothing is written if the
    // entry has gone.
    auto it = pending_.find(n);
    if (it != pending_.end()) {
        it->second.request = id;
    }
}

void NetConnection::onReply(int callNumber, RemotingResult result) {
    auto it = pending_.find(callNumber);
    if (it == pending_.end()) {
        return; // closed meanwhile
    }
    // Taken out before any callback runs, so a callback may close the connection or make new calls
    // without disturbing this answer.
    Pending pending = std::move(it->second);
    pending_.erase(it);
    if (auto* failure = std::get_if<RemotingFailure>(&result)) {
        // The connection's event first (it counts the failure), then the caller's own answer;
        // `pending` is ours by now, so a listener that closes the connection cannot take it away.
        dispatchFailure(*failure);
        if (pending.responder.failure) {
            pending.responder.failure(*failure);
        }
        return;
    }
    handlePacket(callNumber, std::move(pending), std::get<amf::RemotingPacket>(result));
}

void NetConnection::handlePacket(int callNumber, Pending pending, const amf::RemotingPacket& packet) {
    std::weak_ptr<const void> alive = lifeToken();
    // Since headers come first, a call made from the responder already uses an address that a
    // header in this packet changed.
    for (const auto& header : packet.headers) {
        handleHeader(header);
        if (alive.expired()) {
            return; // a header handler closed and destroyed the connection
        }
    }
    for (const auto& message : packet.messages) {
        int n = 0;
        std::string what;
        // Both the form and the number must match: for call 3, a message to "/4/onResult" is
        // traced and skipped, and the next message is tried.
        if (!parseReplyTarget(message.targetUri, n, what) || n != callNumber) {
            trace("NetConnection: reply message for \"" + message.targetUri + "\" ignored (call " +
                  pending.command + " is /" + std::to_string(callNumber) + ")");
            continue;
        }
        if (what == "onResult") {
            if (pending.responder.result) {
                pending.responder.result(message.body);
            }
        } else if (what == "onStatus") {
            if (pending.responder.status) {
                pending.responder.status(message.body);
            } else {
                // Nobody takes the fault: the runtime reports it on the connection.
                amf::Value info = message.body.isObject() ? message.body : amf::Value::object();
                // Only missing keys are filled in, so a code or level sent by the server is kept.
                // A body that is not an object becomes one with just these two defaults.
                if (!info.has("code")) {
                    info.set("code", "NetConnection.Call.Failed");
                }
                if (!info.has("level")) {
                    info.set("level", "error");
                }
                dispatchEvent(NetStatusEvent(info));
            }
        } else {
            trace("NetConnection: reply message for \"" + message.targetUri + "\" ignored");
            continue;
        }
        return; // one answer per call
    }
    // Reached when the packet had no messages or all of them were skipped, so neither the result
    // nor the status callback has run.
    std::string detail =
        "the reply holds no answer for " + pending.command + " (/" + std::to_string(callNumber) + ")";
    trace("NetConnection: " + detail);
    if (pending.responder.failure) {
        pending.responder.failure(RemotingFailure::of(RemotingFailure::Kind::BadReply, detail));
    }
}

void NetConnection::handleHeader(const amf::RemotingHeader& header) {
    // The headers the runtime acts on itself.
    if (header.name == "AppendToGatewayUrl") {
        // With "gw" as the address and "?s=1" as the value, later calls go to "gw?s=1".
        url_ += header.value.asString();
        return;
    }
    if (header.name == "ReplaceGatewayUrl") {
        // An empty value would leave connected() false, and the next call() would throw 2126.
        url_ = header.value.asString();
        return;
    }
    if (header.name == "RequestPersistentHeader") {
        // The value carries the name, the flag and the data of a header to send with every later
        // call until it is replaced or removed; one without a name is ignored.
        const amf::Value& v = header.value;
        std::string name = v.get("name").asString();
        if (!name.empty()) {
            addHeader(name, v.get("mustUnderstand").asBool(), v.get("data"));
        }
        return;
    }
    // A throwing handler becomes an event here, so the remaining headers and the answer itself are
    // still processed. An Error keeps its id and name; other standard exceptions get id 0.
    try {
        if (!client_ || !client_->receiveHeader(header.name, header.value)) {
            dispatchAsyncError("Error #2095: flash.net.NetConnection was unable to invoke callback " +
                                   header.name + ".",
                               2095, "ReferenceError");
        }
    } catch (const Error& e) {
        dispatchAsyncError(e.what(), e.errorID(), e.name());
    } catch (const std::exception& e) {
        dispatchAsyncError(e.what(), 0, "Error");
    }
}

void NetConnection::dispatchAsyncError(const std::string& text, int errorID, const std::string& name) {
    AsyncErrorEvent event(text, errorID, name);
    dispatchEvent(event);
}

void NetConnection::dispatchFailure(const RemotingFailure& failure) {
    using K = RemotingFailure::Kind;
    switch (failure.kind) {
    case K::HttpStatus:
        dispatchEvent(NetStatusEvent("NetConnection.Call.Failed", "error",
                                     "HTTP: Status " + std::to_string(failure.status)));
        return;
    case K::Network:
        dispatchEvent(NetStatusEvent("NetConnection.Call.Failed", "error", "HTTP: Failed"));
        return;
    case K::Timeout:
        dispatchEvent(NetStatusEvent("NetConnection.Call.Failed", "error", "HTTP: Timeout"));
        return;
    case K::BadReply:
        dispatchEvent(NetStatusEvent("NetConnection.Call.BadVersion", "error", failure.detail));
        return;
    case K::Security: {
        // Empty text and an errorID of 0 mean the transport gave none, and the defaults stand in
        // for them separately; the I/O case below works alike.
        std::string text =
            failure.text.empty()
                ? "Error #2048: Security sandbox violation: cannot load data from " + url_ + "."
                : failure.text;
        dispatchEvent(SecurityErrorEvent(SecurityErrorEvent::SECURITY_ERROR, text,
                                         failure.errorID != 0 ? failure.errorID : 2048));
        return;
    }
    case K::IOError: {
        std::string text = failure.text.empty() ? "Error #2032: Stream Error. URL: " + url_ : failure.text;
        dispatchEvent(
            IOErrorEvent(IOErrorEvent::IO_ERROR, text, failure.errorID != 0 ? failure.errorID : 2032));
        return;
    }
    }
}

} // namespace platform::net
