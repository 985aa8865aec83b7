#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <thread>

#include <httplib.h>

#include "support/RunUntil.h"

namespace nettest {

// A cpp-httplib server on 127.0.0.1 and a port the system picks, running on its own thread for the
// length of a test. Handlers run on the server's threads, so they share nothing with the test
// but what they were given.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.set_tcp_nodelay(true); // without it every small reply waits for the delayed ACK
        // A client that keeps its connection open holds a server thread until this time-out, and
        // stopping the server waits for it.
        server_.set_keep_alive_timeout(1);
        server_.new_task_queue = [] { return new httplib::ThreadPool(64); };
        server_.set_socket_options([this](socket_t sock) {
            httplib::default_socket_options(sock);
            socket_ = sock;
        });
    }
    ~LoopbackServer() { stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return server_; }

    // Binds and starts serving; routes must be added before.
    void start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The packaged library listens with a backlog of 5: fifty clients connecting at once would
        // have their SYNs dropped and retried a second later. Listening again raises the backlog.
        ::listen(socket_, 128);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }

    // Blocks a handler for up to `ms`, or until the server stops.
    void hold(int ms) {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
    }

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    socket_t socket_ = -1;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
};

// Runs main-loop passes on the system clock until `done` holds or `limitMs` of real time passed.
inline bool pumpUntil(const std::function<bool()>& done, int limitMs = 5000) {
    return testsupport::runMainLoopUntil(done, limitMs / 1000.0);
}

} // namespace nettest
