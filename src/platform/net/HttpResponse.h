#pragma once

#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace platform::net {

// What a finished (or failing) request received: the final status, the address after redirects,
// the headers of the final response and the body.
struct HttpResponse {
    int status = 0; // 0 when no status line arrived
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;

    // Header value by name (case-insensitive), or empty.
    [[nodiscard]] std::string header(const std::string& name) const;
    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
};

} // namespace platform::net
