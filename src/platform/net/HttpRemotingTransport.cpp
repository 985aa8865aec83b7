/*
 * Turns a remoting packet into an HTTP POST and the outcome back into one handler call, with
 * either the decoded packet or a failure. Handles of running requests are kept by id so that they
 * can be cancelled singly or all together in the destructor. Callbacks hold a weak token to the
 * transport and do nothing once it is gone.
 */
#include "platform/net/HttpRemotingTransport.h"

#include <exception>

#include "platform/amf/ClassAliasRegistry.h"
#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"

namespace platform::net {

namespace {

// Folds the HTTP kinds into fewer remoting kinds: Refused, Reset, Truncated, HostNotFound and
// Other all become Network. The detail and status still tell them apart.
RemotingFailure failureOf(const HttpError& error) {
    using K = RemotingFailure::Kind;
    RemotingFailure f;
    f.errorID = error.errorID;
    f.text = error.text;
    f.detail = error.detail;
    f.status = error.status;
    switch (error.kind) {
    case HttpErrorKind::BadStatus:
        f.kind = K::HttpStatus;
        break;
    case HttpErrorKind::Timeout:
        f.kind = K::Timeout;
        break;
    case HttpErrorKind::Tls:
    case HttpErrorKind::SchemeNotAllowed:
        f.kind = K::Security;
        break;
    default:
        f.kind = K::Network;
        break;
    }
    return f;
}

} // namespace

HttpRemotingTransport::HttpRemotingTransport(HttpClient* client, const amf::ClassAliasRegistry* registry)
    : client_(client), registry_(registry != nullptr ? registry : &amf::ClassAliasRegistry::instance()) {}

HttpRemotingTransport::~HttpRemotingTransport() {
    for (auto& [id, handle] : inFlight_) {
        handle.cancel();
    }
}

// Looked up on each use, so the process-wide client is not created until the first send.
HttpClient& HttpRemotingTransport::client() {
    return client_ != nullptr ? *client_ : HttpClient::instance();
}

RemotingTransport::RequestId HttpRemotingTransport::send(const std::string& url,
                                                         const amf::RemotingPacket& packet, double timeoutMs,
                                                         ReplyHandler handler) {
    RequestId id = nextId_++;
    std::weak_ptr<char> alive = alive_;
    HttpRequest request(url, HttpMethod::POST);
    request.contentType = CONTENT_TYPE;
    request.dataFormat = HttpDataFormat::Binary;
    request.timeoutMs = timeoutMs;
    try {
        std::vector<std::uint8_t> bytes = packet.encode(registry_);
        request.body.assign(bytes.begin(), bytes.end());
    } catch (const std::exception& e) {
        // Reported from the loop like every other outcome.
        RemotingFailure failure = RemotingFailure::of(
            RemotingFailure::Kind::IOError, std::string("the request could not be encoded: ") + e.what());
        MainLoop::instance().post([alive, handler, failure]() {
            if (!alive.expired()) {
                handler(failure);
            }
        });
        return id;
    }

    HttpCallbacks cb;
    const amf::ClassAliasRegistry* registry = registry_;
    cb.onComplete = [this, alive, id, handler, registry](const HttpResponse& response) {
        if (alive.expired()) {
            return;
        }
        // Erased before the handler runs, so a cancel() of this id from inside it finds nothing.
        inFlight_.erase(id);
        RemotingResult result;
        try {
            result = amf::RemotingPacket::decode(reinterpret_cast<const std::uint8_t*>(response.body.data()),
                                                 response.body.size(), registry);
        } catch (const std::exception& e) {
            result = RemotingFailure::of(RemotingFailure::Kind::BadReply, e.what());
        }
        // Outside the try block, so an exception thrown by the handler is not mistaken for a bad
        // reply. No member is used afterwards, as the handler may destroy this transport.
        handler(std::move(result));
    };
    cb.onIOError = [this, alive, id, handler](const HttpError& error, const HttpResponse&) {
        if (alive.expired()) {
            return;
        }
        inFlight_.erase(id);
        handler(failureOf(error));
    };
    cb.onSecurityError = [this, alive, id, handler](const HttpError& error) {
        if (alive.expired()) {
            return;
        }
        inFlight_.erase(id);
        handler(failureOf(error));
    };
    // Storing the handle after send() returns is sound only because the client never calls back
    // from inside send(); otherwise the erase would come first and leave a stale entry.
    inFlight_[id] = client().send(std::move(request), std::move(cb));
    return id;
}

void HttpRemotingTransport::cancel(RequestId id) {
    auto it = inFlight_.find(id);
    if (it == inFlight_.end()) {
        return;
    }
    // Erasing alone would not stop the request, since dropping a handle does not cancel it.
    it->second.cancel();
    inFlight_.erase(it);
}

} // namespace platform::net
