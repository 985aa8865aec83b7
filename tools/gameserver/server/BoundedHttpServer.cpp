#include "BoundedHttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <strings.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gameserver {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a wait for a peer looks whether the server is stopping.
constexpr milliseconds STOP_CHECK{50};
// How long a refused connection's unread input is drained before it is closed: closing over
// unread bytes sends a reset, which can destroy the refusal before a peer still sending reads it.
constexpr milliseconds LINGER{1000};

// Why the request under way was refused before it was read whole.
enum class Cut { None, Deadline, HeaderBytes, BodyBytes };

// Runs each connection on a thread of its own: a job that finds no idle worker starts one, up to
// `maxThreads`. Workers stay until shutdown.
class ElasticPool final : public httplib::TaskQueue {
public:
    // `onShutdown` runs first thing in shutdown, before any worker is joined.
    ElasticPool(std::size_t maxThreads, std::function<void()> onShutdown)
        : max_(std::max<std::size_t>(1, maxThreads)), onShutdown_(std::move(onShutdown)) {}
    ~ElasticPool() override { shutdown(); }

    void enqueue(std::function<void()> fn) override {
        std::unique_lock lock(mu_);
        if (stopping_) {
            // No worker takes it any more: run it here (a stopping server's connection closes).
            lock.unlock();
            fn();
            return;
        }
        jobs_.push_back(std::move(fn));
        // An idle worker counts as free until it has taken a job, so compare against all queued.
        if (jobs_.size() > idle_ && threads_.size() < max_)
            threads_.emplace_back([this] { work(); });
        cv_.notify_one();
    }

    void shutdown() override {
        if (onShutdown_) {
            onShutdown_();
            onShutdown_ = nullptr;
        }
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mu_);
            stopping_ = true;
            threads.swap(threads_);
        }
        cv_.notify_all();
        for (auto& t : threads)
            t.join();
    }

private:
    void work() {
        std::unique_lock lock(mu_);
        for (;;) {
            ++idle_;
            cv_.wait(lock, [&] { return !jobs_.empty() || stopping_; });
            --idle_;
            if (jobs_.empty())
                return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    const std::size_t max_;
    std::function<void()> onShutdown_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

void addressOf(socket_t sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    auto* sa = reinterpret_cast<sockaddr*>(&addr);
    if ((peer ? getpeername(sock, sa, &len) : getsockname(sock, sa, &len)) != 0)
        return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (addr.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &in->sin_addr, text.data(), text.size());
        port = ntohs(in->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto* in = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &in->sin6_addr, text.data(), text.size());
        port = ntohs(in->sin6_port);
    }
    ip = text.data();
}

// One accepted socket, read through a buffer that hands the current request no more bytes, and
// waits for them no longer, than the limits allow.
class Connection final : public httplib::Stream {
public:
    // `limits` must outlive the connection; `stopping` tells whether the server is stopping.
    Connection(socket_t sock, const ConnectionLimits& limits, std::function<bool()> stopping)
        : sock_(sock), limits_(limits), stopping_(std::move(stopping)) {}

    // Waits for the first byte of the next request and starts its header budget and deadline.
    // False when the peer stays silent, leaves, or the server stops.
    bool awaitRequest() {
        cut_ = Cut::None;
        if (bufPos_ == bufLen_ && waitFor(POLLIN, Clock::now() + limits_.idleTimeout, true) != Wait::Ready)
            return false;
        deadline_ = Clock::now() + limits_.headerTimeout;
        budget_ = limits_.maxHeaderBytes;
        bodyEndsAtBudget_ = false;
        inBody_ = false;
        return true;
    }

    // Called once the headers are parsed, before httplib reads the body: gives the body its
    // deadline and the bytes it may take, reading it the way httplib will (chunked first).
    void beginBody(const httplib::Request& req) {
        inBody_ = true;
        deadline_ = Clock::now() + limits_.bodyTimeout;
        if (strcasecmp(req.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0) {
            budget_ = limits_.maxBodyBytes;
            bodyEndsAtBudget_ = false;
        } else if (req.has_header("Content-Length")) {
            // Parsed as httplib parses it, so that both agree on what is over the limit.
            std::uint64_t declared =
                std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10);
            if (declared > limits_.maxBodyBytes) {
                cut_ = Cut::BodyBytes; // refused before a byte of it is read
                budget_ = 0;
            } else {
                budget_ = static_cast<std::size_t>(declared);
            }
            bodyEndsAtBudget_ = true;
        } else {
            // A request declares its body; without either header it has none (and is not read to
            // the end of the connection).
            budget_ = 0;
            bodyEndsAtBudget_ = true;
        }
    }

    [[nodiscard]] Cut cut() const { return cut_; }

    // Nothing read ahead and nothing waiting on the socket: the connection may wait without a thread.
    [[nodiscard]] bool idleNow() const {
        if (bufPos_ < bufLen_)
            return false;
        pollfd p{sock_, POLLIN, 0};
        return poll(&p, 1, 0) == 0;
    }

    void close() {
        if (cut_ != Cut::None && !stopping_()) {
            ::shutdown(sock_, SHUT_WR);
            std::array<char, 4096> sink{};
            auto until = Clock::now() + LINGER;
            while (waitFor(POLLIN, until, true) == Wait::Ready) {
                ssize_t n = recv(sock_, sink.data(), sink.size(), 0);
                if (n == 0 || (n < 0 && errno != EINTR))
                    break;
            }
        }
        ::shutdown(sock_, SHUT_RDWR);
        ::close(sock_);
    }

    bool is_readable() const override {
        return bufPos_ < bufLen_ || waitFor(POLLIN, deadline_, true) == Wait::Ready;
    }
    bool is_writable() const override {
        return waitFor(POLLOUT, Clock::now() + limits_.writeTimeout, false) == Wait::Ready;
    }

    ssize_t read(char* ptr, size_t size) override {
        if (cut_ != Cut::None)
            return -1;
        if (budget_ == 0) {
            if (bodyEndsAtBudget_)
                return 0;
            // httplib asks for more than the part may hold.
            cut_ = inBody_ ? Cut::BodyBytes : Cut::HeaderBytes;
            return -1;
        }
        if (bufPos_ == bufLen_) {
            ssize_t n = fill();
            if (n <= 0)
                return n;
        }
        std::size_t n = std::min({size, bufLen_ - bufPos_, budget_});
        std::memcpy(ptr, buf_.data() + bufPos_, n);
        bufPos_ += n;
        budget_ -= n;
        return static_cast<ssize_t>(n);
    }

    // Writes all of it or fails: a reply is finished even while the server stops.
    ssize_t write(const char* ptr, size_t size) override {
        std::size_t done = 0;
        while (done < size) {
            if (!is_writable())
                return -1;
            ssize_t n = send(sock_, ptr + done, size - done, MSG_NOSIGNAL);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n < 0)
                return -1;
            done += static_cast<std::size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(sock_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(sock_, false, ip, port);
    }
    socket_t socket() const override { return sock_; }

private:
    enum class Wait { Ready, TimedOut, Stopped };

    // Waits in short slices, so that a stopping server ends a wait for a slow peer at once.
    Wait waitFor(short events, Clock::time_point until, bool heedStop) const {
        for (;;) {
            if (heedStop && stopping_())
                return Wait::Stopped;
            auto now = Clock::now();
            if (now >= until)
                return Wait::TimedOut;
            auto slice =
                std::min(std::chrono::duration_cast<milliseconds>(until - now) + milliseconds(1), STOP_CHECK);
            pollfd p{sock_, events, 0};
            int r = poll(&p, 1, static_cast<int>(slice.count()));
            // An error or hang-up counts as ready: the read or write that follows reports it.
            if (r > 0 || (r < 0 && errno != EINTR))
                return Wait::Ready;
        }
    }

    ssize_t fill() {
        switch (waitFor(POLLIN, deadline_, true)) {
        case Wait::Ready:
            break;
        case Wait::TimedOut:
            cut_ = Cut::Deadline;
            return -1;
        case Wait::Stopped:
            return -1;
        }
        for (;;) {
            ssize_t n = recv(sock_, buf_.data(), buf_.size(), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0) {
                bufPos_ = 0;
                bufLen_ = static_cast<std::size_t>(n);
            }
            return n;
        }
    }

    socket_t sock_;
    const ConnectionLimits& limits_;
    std::function<bool()> stopping_;
    // Read ahead of httplib, which reads headers a byte at a time; may hold the next request.
    std::array<char, 4096> buf_{};
    std::size_t bufPos_ = 0;
    std::size_t bufLen_ = 0;
    Clock::time_point deadline_{};
    std::size_t budget_ = 0;        // bytes the current part of the request may still take
    bool bodyEndsAtBudget_ = false; // a declared length ends there; otherwise more is a refusal
    bool inBody_ = false;
    Cut cut_ = Cut::None;
};

// A refusal written by hand, for a request httplib dropped before it had one to answer.
void answerCut(Connection& conn) {
    const char* status = nullptr;
    std::string body;
    switch (conn.cut()) {
    case Cut::None:
        return;
    case Cut::Deadline:
        status = "408 Request Timeout";
        body = "request not received in time";
        break;
    case Cut::HeaderBytes:
        status = "431 Request Header Fields Too Large";
        body = "request line and headers over the limit";
        break;
    case Cut::BodyBytes:
        status = "413 Payload Too Large";
        body = "request body over the limit";
        break;
    }
    const std::string reply = std::string("HTTP/1.1 ") + status +
                              "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
    static_cast<void>(conn.write(reply.data(), reply.size()));
}

// httplib serves a connection on one worker thread from accept to close, and calls the error
// and 100-continue handlers on that thread, so they find the connection of their request here.
thread_local Connection* currentConnection = nullptr;

} // namespace

BoundedHttpServer::BoundedHttpServer(ConnectionLimits limits) : limits_(limits) {
    new_task_queue = [this] {
        auto* pool = new ElasticPool(limits_.maxWorkers, [this] {
            std::lock_guard lock(poolMu_);
            pool_ = nullptr;
        });
        std::lock_guard lock(poolMu_);
        pool_ = pool;
        return pool;
    };
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_[0] = wake_[1] = -1;
    set_payload_max_length(limits_.maxBodyBytes);
    // Only advertised in the Keep-Alive reply header; the connection loop below applies them.
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits_.idleTimeout).count());
    set_keep_alive_max_count(limits_.maxRequestsPerConnection);

    set_expect_100_continue_handler([](const httplib::Request&, httplib::Response& res) {
        // A peer waiting for "100 Continue" hears at once that its body is too long.
        if (currentConnection && currentConnection->cut() == Cut::BodyBytes) {
            res.status = 413;
            return 413;
        }
        return 100;
    });
    set_error_handler(HandlerWithResponse([this](const httplib::Request&, httplib::Response& res) {
        Cut cut = currentConnection ? currentConnection->cut() : Cut::None;
        switch (cut) {
        case Cut::None:
            return HandlerResponse::Unhandled;
        case Cut::Deadline:
            res.status = 408;
            res.set_content("request not received in time", "text/plain");
            break;
        case Cut::HeaderBytes:
            res.status = 431;
            res.set_content("request headers over " + std::to_string(limits_.maxHeaderBytes) + " bytes",
                            "text/plain");
            break;
        case Cut::BodyBytes:
            res.status = 413;
            res.set_content("request body over " + std::to_string(limits_.maxBodyBytes) + " bytes",
                            "text/plain");
            break;
        }
        res.set_header("Connection", "close");
        return HandlerResponse::Handled;
    }));
}

bool BoundedHttpServer::listen_after_bind() {
    // Listening again on a listening socket only changes its backlog.
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, SOMAXCONN);
    return Server::listen_after_bind();
}

BoundedHttpServer::~BoundedHttpServer() {
    // The listen has ended (the owner stops before destroying): the poller closes what it holds
    // and ends once it sees the server stopping.
    std::thread poller;
    {
        std::lock_guard lock(parkMu_);
        poller.swap(poller_);
    }
    if (poller.joinable())
        poller.join();
    for (const auto& p : parked_)
        ::close(p.sock);
    for (int fd : wake_)
        if (fd >= 0)
            ::close(fd);
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    serve(sock, 0);
    return true;
}

void BoundedHttpServer::serve(socket_t sock, std::size_t served) {
    Connection conn(sock, limits_, [this] { return stopping(); });
    currentConnection = &conn;
    bool parked = false;
    for (; served < limits_.maxRequestsPerConnection; ++served) {
        if (conn.idleNow() && park(sock, served)) {
            parked = true;
            break;
        }
        if (!conn.awaitRequest())
            break;
        bool last = served + 1 == limits_.maxRequestsPerConnection;
        bool peerCloses = false;
        bool answered =
            process_request(conn, last, peerCloses, [&conn](httplib::Request& req) { conn.beginBody(req); });
        // httplib gives up on a request line it cannot read without answering, so a line over the
        // limit, or one that does not arrive in time, hears its refusal here.
        if (!answered && conn.cut() != Cut::None)
            answerCut(conn);
        if (!answered || peerCloses || conn.cut() != Cut::None)
            break;
    }
    currentConnection = nullptr;
    if (!parked)
        conn.close();
}

bool BoundedHttpServer::park(socket_t sock, std::size_t served) {
    if (stopping() || wake_[1] < 0)
        return false;
    std::lock_guard lock(parkMu_);
    if (!pollerRunning_) {
        if (poller_.joinable())
            poller_.join(); // the one of an earlier listen, which has ended
        pollerRunning_ = true;
        poller_ = std::thread([this] { pollParked(); });
    }
    parked_.push_back({sock, served, Clock::now() + limits_.idleTimeout});
    const char byte = 1;
    static_cast<void>(::write(wake_[1], &byte, 1));
    return true;
}

void BoundedHttpServer::pollParked() {
    std::vector<pollfd> fds;
    for (;;) {
        std::vector<Parked> ready, silent;
        {
            std::lock_guard lock(parkMu_);
            if (stopping()) {
                // Nobody serves them any more: closed here, as a stopping worker closes its own.
                silent.swap(parked_);
                pollerRunning_ = false;
            }
        }
        if (!silent.empty() || !pollerRunning_) {
            for (const auto& p : silent)
                ::close(p.sock);
            std::lock_guard lock(parkMu_);
            if (!pollerRunning_)
                return;
        }
        std::vector<Parked> watched;
        {
            std::lock_guard lock(parkMu_);
            watched = parked_;
        }
        fds.assign(1, pollfd{wake_[0], POLLIN, 0});
        auto soonest = Clock::now() + STOP_CHECK;
        for (const auto& p : watched) {
            fds.push_back({p.sock, POLLIN, 0});
            soonest = std::min(soonest, p.silentUntil);
        }
        const auto wait = std::chrono::duration_cast<milliseconds>(soonest - Clock::now()) + milliseconds(1);
        const int n = poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(0, wait.count())));
        if (n < 0 && errno != EINTR)
            continue;
        if (fds[0].revents != 0) {
            std::array<char, 256> drain{};
            while (::read(wake_[0], drain.data(), drain.size()) > 0) {
            }
        }
        const auto now = Clock::now();
        {
            std::lock_guard lock(parkMu_);
            for (std::size_t i = 0; i < watched.size(); ++i) {
                const bool readable = fds[i + 1].revents != 0;
                if (!readable && now < watched[i].silentUntil)
                    continue;
                auto it = std::find_if(parked_.begin(), parked_.end(),
                                       [&](const Parked& p) { return p.sock == watched[i].sock; });
                if (it == parked_.end())
                    continue;
                (readable ? ready : silent).push_back(*it);
                parked_.erase(it);
            }
        }
        for (const auto& p : silent)
            ::close(p.sock);
        for (const auto& p : ready) {
            std::unique_lock lock(poolMu_);
            if (!pool_) {
                lock.unlock();
                ::close(p.sock);
                continue;
            }
            // Its next request has begun: a worker serves it from here.
            pool_->enqueue([this, p] { serve(p.sock, p.served); });
        }
    }
}

} // namespace gameserver
