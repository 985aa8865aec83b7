#pragma once

#include <memory>
#include <unordered_map>

#include "platform/net/HttpHandle.h"
#include "platform/net/RemotingTransport.h"

namespace platform::amf {
class ClassAliasRegistry;
}

namespace platform::net {

class HttpClient;

// Remoting over HTTP: each packet is encoded and POSTed as "application/x-amf"; a 2xx reply is
// decoded as a packet (with the class-alias registry, so registered records come back typed).
class HttpRemotingTransport final : public RemotingTransport {
public:
    static constexpr const char* CONTENT_TYPE = "application/x-amf";

    // Null client: HttpClient::instance(). Null registry: ClassAliasRegistry::instance().
    explicit HttpRemotingTransport(HttpClient* client = nullptr,
                                   const amf::ClassAliasRegistry* registry = nullptr);
    ~HttpRemotingTransport() override;
    HttpRemotingTransport(const HttpRemotingTransport&) = delete;
    HttpRemotingTransport& operator=(const HttpRemotingTransport&) = delete;

    RequestId send(const std::string& url, const amf::RemotingPacket& packet, double timeoutMs,
                   ReplyHandler handler) override;
    void cancel(RequestId id) override;

private:
    HttpClient& client();

    HttpClient* client_;
    const amf::ClassAliasRegistry* registry_;
    std::unordered_map<RequestId, HttpHandle> inFlight_;
    RequestId nextId_ = 1;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace platform::net
