#pragma once
// An httplib::Server whose connections are bounded in bytes and time, so that a slow, idle or
// greedy peer on loopback never holds the worker the game's own next request needs.
//
// httplib reads a request through blocking reads with a per-read time-out: a peer that sends a
// byte just before each time-out keeps its worker forever, a chunked body has no size limit, and
// a Content-Length over the limit is answered only after the body was skipped. This class serves
// each connection itself (the one virtual entry httplib offers, process_and_close_socket) over a
// stream of its own that gives every request one deadline for its request line and headers and
// one for its body, and hands out no more than the limit of either; the refused request is
// answered 408, 413 or 431 and its connection closed. Connections run on a pool that starts a
// thread whenever none is idle, so an occupied worker never queues a new client.
//
// A connection with nothing to read holds no thread: it waits in one poller thread (for its first
// request, or between two requests) until its next bytes arrive or its silence limit ends, so idle
// peers, however many, never take the workers that the game's requests need.
//
// The limits replace the read, keep-alive and payload setters of httplib::Server, and the class
// owns the error and 100-continue handlers: setting them again undoes the refusals.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "ConnectionLimits.h"

namespace gameserver {

class BoundedHttpServer : public httplib::Server {
public:
    explicit BoundedHttpServer(ConnectionLimits limits = {});
    ~BoundedHttpServer() override;
    BoundedHttpServer(const BoundedHttpServer&) = delete;
    BoundedHttpServer& operator=(const BoundedHttpServer&) = delete;

    // Hides httplib's own to widen its listening backlog of 5, past which a burst of connections
    // waits a second for the kernel to retry; call it after bind_to_port or bind_to_any_port.
    bool listen_after_bind();

private:
    struct Parked {
        socket_t sock;
        std::size_t served; // requests the connection has had answered
        std::chrono::steady_clock::time_point silentUntil;
    };

    bool process_and_close_socket(socket_t sock) override;
    // Serves the connection while it has bytes to read; true when it was parked, not closed.
    void serve(socket_t sock, std::size_t served);
    // Hands a connection with nothing to read to the poller; false when the server stops.
    bool park(socket_t sock, std::size_t served);
    void pollParked();
    [[nodiscard]] bool stopping() const { return svr_sock_ == INVALID_SOCKET; }

    ConnectionLimits limits_;

    // The pool httplib made for the current listen (null outside it): the poller gives it the
    // connections whose next request has begun. Guarded by poolMu_.
    std::mutex poolMu_;
    httplib::TaskQueue* pool_ = nullptr;

    std::mutex parkMu_;
    std::vector<Parked> parked_;
    std::thread poller_;
    bool pollerRunning_ = false;
    int wake_[2] = {-1, -1}; // a pipe that wakes the poller for a newly parked connection
};

} // namespace gameserver
