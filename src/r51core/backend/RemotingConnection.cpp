/*
 * Connects during construction, so a new object is already tied to its URL; credentials are a
 * separate step that adds a header to the existing connection.
 */
#include "r51core/backend/RemotingConnection.h"

namespace r51core::backend {

RemotingConnection::RemotingConnection(const std::string& url,
                                       std::shared_ptr<platform::net::RemotingTransport> transport)
    : platform::net::NetConnection(std::move(transport)) {
    // The base constructor has already taken the transport by now.
    connect(url);
}

void RemotingConnection::setCredentials(const std::string& userId, const std::string& password) {
    platform::amf::Value credentials = platform::amf::Value::object();
    credentials.set("userid", platform::amf::Value(userId));
    credentials.set("password", platform::amf::Value(password));
    addHeader("Credentials", false, credentials);
}

} // namespace r51core::backend
