#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/amf/Value.h"

namespace platform::net {

// The object a remoting connection hands reply headers to, by header name: the receiver registers
// one handler per header it understands ("MajorVersionHeader", ...). A header without a handler
// makes the connection dispatch an AsyncErrorEvent, as the runtime does for a missing method.
class RemotingClient {
public:
    using Handler = std::function<void(const amf::Value& value)>;

    RemotingClient() = default;
    virtual ~RemotingClient() = default;

    // Adds or replaces the handler of a header.
    RemotingClient& on(const std::string& headerName, Handler handler) {
        handlers_[headerName] = std::move(handler);
        return *this;
    }
    void remove(const std::string& headerName) { handlers_.erase(headerName); }
    [[nodiscard]] bool handles(const std::string& headerName) const {
        return handlers_.count(headerName) != 0;
    }

    // Calls the handler; false when there is none. What the handler throws passes through.
    virtual bool receiveHeader(const std::string& headerName, const amf::Value& value) {
        auto it = handlers_.find(headerName);
        if (it == handlers_.end() || !it->second) {
            return false;
        }
        auto handler = it->second; // a handler may replace itself
        handler(value);
        return true;
    }

private:
    std::map<std::string, Handler> handlers_;
};

} // namespace platform::net
