/*
 * Holds a status, an address and response headers that are set at construction and afterwards only
 * read.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/net/HttpRequest.h"

namespace platform::net {

// The runtime's HTTP status event: the final status, the address it came from after redirects,
// and the response headers.
class HTTPStatusEvent : public EventBase<HTTPStatusEvent> {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";

    // The type is the caller's choice; HTTP_STATUS is not applied by default. The address and
    // headers may be left out and are then empty.
    HTTPStatusEvent(std::string type, int status, std::string responseURL = {},
                    std::vector<HttpHeader> responseHeaders = {})
        : EventBase(std::move(type)), status_(status), responseURL_(std::move(responseURL)),
          responseHeaders_(std::move(responseHeaders)) {}

    [[nodiscard]] int status() const { return status_; }
    [[nodiscard]] const std::string& responseURL() const { return responseURL_; }
    [[nodiscard]] const std::vector<HttpHeader>& responseHeaders() const { return responseHeaders_; }

    // Leaves out the address and headers: type httpStatus with status 404 gives [HTTPStatusEvent
    // type="httpStatus" status=404].
    [[nodiscard]] std::string toString() const override {
        return "[HTTPStatusEvent type=\"" + type() + "\" status=" + std::to_string(status_) + "]";
    }

private:
    int status_;
    std::string responseURL_;
    std::vector<HttpHeader> responseHeaders_;
};

} // namespace platform::net
