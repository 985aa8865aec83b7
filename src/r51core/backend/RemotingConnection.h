#pragma once

#include <memory>
#include <string>

#include "platform/net/NetConnection.h"

namespace r51core::backend {

// The game's one connection to the gateway: the platform's AMF0 remoting connection, connected to
// the URL given at creation, with the Credentials header.
class RemotingConnection : public platform::net::NetConnection {
public:
    explicit RemotingConnection(const std::string& url,
                                std::shared_ptr<platform::net::RemotingTransport> transport = nullptr);

    // The persistent header "Credentials" (must-understand false): {userid, password}.
    void setCredentials(const std::string& userId, const std::string& password);
};

} // namespace r51core::backend
