#pragma once
// How much of a connection's bytes and time one peer may take; see BoundedHttpServer.

#include <chrono>
#include <cstddef>

namespace gameserver {

struct ConnectionLimits {
    std::size_t maxBodyBytes = 16 * 1024 * 1024;   // a chunked body counts its framing
    std::size_t maxHeaderBytes = 64 * 1024;        // request line and headers together
    std::chrono::milliseconds headerTimeout{5000}; // request line and headers, from their first byte
    std::chrono::milliseconds bodyTimeout{10000};  // the whole body
    std::chrono::milliseconds idleTimeout{5000};   // for a request's first byte, the first one included
    std::chrono::milliseconds writeTimeout{5000};  // for the peer to take each part of a reply
    std::size_t maxRequestsPerConnection = 100;
    std::size_t maxWorkers = 256; // connections served at once; more wait for a free worker
};

} // namespace gameserver
