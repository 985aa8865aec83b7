#pragma once

#include <string>

namespace platform::net {

// Why a request failed. The kinds tell the layers above what happened without parsing texts:
// the remoting connection maps them to its events, the loaders decide on retries.
enum class HttpErrorKind {
    BadStatus,       // a final status outside 2xx under HttpStatusPolicy::FailOutside2xx
    Refused,         // nothing listens at the address
    Reset,           // the connection broke mid-way
    Timeout,         // idle time-out on the runtime clock
    Truncated,       // the body ended before its announced Content-Length
    HostNotFound,    // name resolution failed
    Other,           // any other transport failure
    Tls,             // certificate or handshake failure: a security error
    SchemeNotAllowed // not http or https: a security error
};

// The runtime's error ids: every stream failure is 2032, every sandbox failure 2048.
inline constexpr int IO_ERROR_ID = 2032;
inline constexpr int SECURITY_ERROR_ID = 2048;

struct HttpError {
    HttpErrorKind kind = HttpErrorKind::Other;
    int errorID = IO_ERROR_ID;
    // The runtime's text, e.g. "Error #2032: Stream Error. URL: http://host/x".
    std::string text;
    // What the transport said, for logs.
    std::string detail;
    // The final status when one arrived (always for BadStatus), else 0.
    int status = 0;

    [[nodiscard]] bool isSecurityError() const {
        return kind == HttpErrorKind::Tls || kind == HttpErrorKind::SchemeNotAllowed;
    }
};

[[nodiscard]] const char* kindName(HttpErrorKind kind);

} // namespace platform::net
