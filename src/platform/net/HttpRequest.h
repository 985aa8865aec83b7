#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::net {

enum class HttpMethod { GET, POST, HEAD };

// How a loader wants the body: the bytes are the same either way; the flag only tells the loaders
// above whether to hand out text or a byte array.
enum class HttpDataFormat { Text, Binary };

// What the client does with a final status outside 2xx.
//  - FailOutside2xx: the asset loaders' rule. httpStatus, then an I/O error (kind BadStatus) that
//    carries the status; no completion.
//  - CompleteWithStatus: the retrying loader's rule. httpStatus, then a completion with the body;
//    the caller reads the status from the response.
enum class HttpStatusPolicy { FailOutside2xx, CompleteWithStatus };

struct HttpHeader {
    std::string name;
    std::string value;
};

// One HTTP request as the loaders build it.
struct HttpRequest {
    HttpMethod method = HttpMethod::GET;
    std::string url;
    std::vector<HttpHeader> headers;
    // Bytes of the body (POST only). Binary data is fine: std::string is used as a byte buffer.
    std::string body;
    // Sent as Content-Type for a POST; empty means "application/x-www-form-urlencoded", as the
    // runtime does.
    std::string contentType;
    // Idle time-out in milliseconds of the runtime clock: the request fails when nothing arrived
    // for this long (connecting, waiting for the status or between two chunks of the body).
    // 0 disables it.
    double timeoutMs = 30000;
    HttpDataFormat dataFormat = HttpDataFormat::Text;
    HttpStatusPolicy statusPolicy = HttpStatusPolicy::FailOutside2xx;
    // Follow redirects (3xx with a Location); the final status and address are reported.
    bool followRedirects = true;

    HttpRequest() = default;
    explicit HttpRequest(std::string u, HttpMethod m = HttpMethod::GET) : method(m), url(std::move(u)) {}

    // Adds a header or replaces the value of one with the same name (names compare without case).
    void setHeader(const std::string& name, std::string value);
    // The value of a header, or empty.
    [[nodiscard]] std::string header(const std::string& name) const;
};

[[nodiscard]] const char* methodName(HttpMethod method);

} // namespace platform::net
