// The game server under peers that send too much, too slowly or nothing at all: each is refused or
// dropped within its limit, and the game's own requests are answered meanwhile.

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A peer speaking raw bytes, as no well-behaved client would.
class RawPeer {
public:
    explicit RawPeer(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            throw std::runtime_error("cannot connect to the server");
    }
    ~RawPeer() { ::close(fd_); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    // False once the server has closed or reset the connection.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    struct Reply {
        std::string bytes;
        bool closed = false; // the server ended the connection before the patience ran out

        [[nodiscard]] std::string statusLine() const { return bytes.substr(0, bytes.find("\r\n")); }
        [[nodiscard]] std::string body() const {
            auto end = bytes.find("\r\n\r\n");
            return end == std::string::npos ? std::string() : bytes.substr(end + 4);
        }
    };

    // Everything the server sends until it ends the connection or `until` passes.
    Reply readToClose(Clock::time_point until) {
        Reply r;
        char buf[4096];
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left <= 0ms)
                return r;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            ssize_t n = recv(fd_, buf, sizeof buf, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) { // an orderly close or a reset
                r.closed = true;
                return r;
            }
            r.bytes.append(buf, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_;
};

// Sends `piece` to each of its peers every `every`, for at most 30 s or until destroyed; a peer
// the server has dropped is left alone.
class Dribbler {
public:
    Dribbler(std::vector<RawPeer*> peers, std::string piece, std::chrono::milliseconds every)
        : thread_([this, peers = std::move(peers), piece = std::move(piece), every]() mutable {
              auto end = Clock::now() + 30s;
              while (!stop_ && Clock::now() < end) {
                  for (auto& p : peers)
                      if (p && !p->send(piece))
                          p = nullptr;
                  for (auto slept = 0ms; slept < every && !stop_; slept += 10ms)
                      std::this_thread::sleep_for(10ms);
              }
          }) {}
    ~Dribbler() {
        stop_ = true;
        thread_.join();
    }
    Dribbler(const Dribbler&) = delete;
    Dribbler& operator=(const Dribbler&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::string chunked(std::string_view body, std::size_t chunk) {
    std::string out;
    char size[32];
    for (std::size_t at = 0; at < body.size(); at += chunk) {
        std::string_view part = body.substr(at, chunk);
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        out.append(size).append(part).append("\r\n");
    }
    return out + "0\r\n\r\n";
}

double realCash(const Value& batchReply) {
    if (!batchReply.has("rets"))
        throw std::runtime_error("batch refused");
    return payloadOf(batchReply.get("rets")->items()[0]).get("UserStatsVO")->num("real_cash", -1);
}

class GameServerHostilePeers : public ServerFixture {
protected:
    void restartWith(gameserver::ConnectionLimits limits) {
        gameserver::ServerOptions opt;
        opt.connection = limits;
        restartServer(opt);
    }

    [[nodiscard]] bool pingAnswers() {
        httplib::Client c("localhost", port_);
        c.set_read_timeout(5, 0);
        auto res = c.Get("/files/ping.php");
        return res && res->status == 200;
    }
};

// The limit holds for a chunked body as for a declared one; a chunked batch within it is carried
// out, and the refused one changes nothing and leaves the session's sequence where it was.
TEST_F(GameServerHostilePeers, boundsAChunkedBodyAndLeavesThePlayerAlone) {
    Launch l(port_, "dev-chunked");
    const double cash = realCash(l.batch(1, {{"user.getUserStats", {}}}));
    auto chunkedPost = [&](const std::string& encodedBody) {
        RawPeer peer(port_);
        std::string head = "POST " + l.gatewayPath() +
                           " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-amf\r\n"
                           "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        // Sent from a thread of its own, so that the reply is read while the body still streams.
        std::thread sender([&] { (void)(peer.send(head) && peer.send(encodedBody)); });
        RawPeer::Reply reply = peer.readToClose(Clock::now() + 20s);
        sender.join();
        return reply;
    };

    auto packet = toolamf::encodePacket(l.batchPacket(2, {{"user.getUserStats", {}}}));
    RawPeer::Reply within = chunkedPost(chunked(std::string(packet.begin(), packet.end()), 7));
    ASSERT_TRUE(within.closed);
    ASSERT_EQ(within.statusLine(), "HTTP/1.1 200 OK");
    toolamf::Packet decoded = toolamf::decodePacket(within.body());
    ASSERT_EQ(decoded.messages.size(), 1u);
    EXPECT_EQ(realCash(decoded.messages[0].body), cash);

    // 17 MiB of zero bytes, a megabyte a chunk: one more than the limit allows.
    std::string mega(1 << 20, '\0');
    std::string over;
    for (int i = 0; i < 17; ++i)
        over += "100000\r\n" + mega + "\r\n"; // chunk size 0x100000, the data, its end
    over += "0\r\n\r\n";                      // the last chunk
    RawPeer::Reply refused = chunkedPost(over);
    EXPECT_TRUE(refused.closed);
    EXPECT_EQ(refused.statusLine(), "HTTP/1.1 413 Payload Too Large");

    EXPECT_TRUE(pingAnswers());
    Value after = l.batch(3, {{"user.getUserStats", {}}});
    EXPECT_FALSE(after.has("sequenceBroken")) << "the refused body was no batch";
    EXPECT_EQ(realCash(after), cash);
}

// Slow peers that would hold a worker for 30 s and idle ones that never send a byte, all at
// once, under limits that let them: the game still fetches its configuration, pings and calls
// the gateway within its client's own 5 s time-out.
TEST_F(GameServerHostilePeers, answersTheGameWhileSlowAndIdlePeersHoldConnections) {
    gameserver::ConnectionLimits patient;
    patient.headerTimeout = patient.idleTimeout = 60s;
    restartWith(patient);

    std::vector<std::unique_ptr<RawPeer>> slow, idle;
    std::vector<RawPeer*> dribbled;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawPeer>(port_));
        ASSERT_TRUE(slow.back()->send("GET /files/ping.php HTTP/1.1\r\n"));
        dribbled.push_back(slow.back().get());
    }
    for (int i = 0; i < 14; ++i)
        idle.push_back(std::make_unique<RawPeer>(port_));
    Dribbler dribbler(dribbled, "X-Slow: 1\r\n", 1s);
    std::this_thread::sleep_for(200ms); // let the server take them all on

    Launch l(port_, "dev-crowded");
    EXPECT_NO_THROW((void)l.metaData());
    Value r = l.batch(1, {{"user.getUserStats", {}}});
    EXPECT_FALSE(r.has("sequenceBroken"));
    EXPECT_GE(realCash(r), 0);
    EXPECT_TRUE(pingAnswers());
}

// More idle connections than the server has workers, none of which would be dropped for a
// minute: an idle connection holds no worker, so the game's ping and batch are answered at once
// (well within their client's 5 s time-out), and each idle peer may still send its request later.
TEST_F(GameServerHostilePeers, answersWhileThreeHundredIdleConnectionsWait) {
    gameserver::ConnectionLimits patient;
    patient.idleTimeout = 60s;
    patient.maxWorkers = 16;
    restartWith(patient);

    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < 300; ++i)
        idle.push_back(std::make_unique<RawPeer>(port_));
    std::this_thread::sleep_for(200ms); // let the server take them all on

    EXPECT_TRUE(pingAnswers());
    Launch l(port_, "dev-idle-crowd");
    Value r = l.batch(1, {{"user.getUserStats", {}}});
    EXPECT_FALSE(r.has("sequenceBroken"));
    EXPECT_GE(realCash(r), 0);

    // The first and the last of them speak up: each is served as any connection is.
    for (RawPeer* peer : {idle.front().get(), idle.back().get()}) {
        ASSERT_TRUE(peer->send("GET /files/ping.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
        EXPECT_EQ(peer->readToClose(Clock::now() + 5s).statusLine(), "HTTP/1.1 200 OK");
    }
}

// Each kind of slow or silent peer is dropped at its own limit (1 s here), long before its
// 30 s of dribbling would end; one that was mid-request hears 408 first.
TEST_F(GameServerHostilePeers, dropsSlowAndIdlePeersAtTheirDeadline) {
    gameserver::ConnectionLimits quick;
    quick.headerTimeout = quick.bodyTimeout = quick.idleTimeout = 1s;
    restartWith(quick);

    struct Case {
        const char* what;
        std::string opening;
        std::string dribble; // sent every 100 ms after the opening; empty: nothing more
        std::string status;  // the reply's status line, empty for none
    };
    const std::vector<Case> cases = {
        {"silent from the start", "", "", ""},
        {"silent after one reply", "GET /files/ping.php HTTP/1.1\r\nHost: x\r\n\r\n", "", "HTTP/1.1 200 OK"},
        {"headers dribbled", "GET /files/ping.php HTTP/1.1\r\n", "X-Slow: 1\r\n",
         "HTTP/1.1 408 Request Timeout"},
        {"declared body dribbled", "POST /g HTTP/1.1\r\nContent-Length: 1000\r\n\r\n", "x",
         "HTTP/1.1 408 Request Timeout"},
        {"chunked body dribbled", "POST /g HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "1\r\nx\r\n",
         "HTTP/1.1 408 Request Timeout"},
    };
    std::vector<std::unique_ptr<RawPeer>> peers;
    std::vector<std::unique_ptr<Dribbler>> dribblers;
    for (const Case& c : cases) {
        peers.push_back(std::make_unique<RawPeer>(port_));
        ASSERT_TRUE(peers.back()->send(c.opening));
        if (!c.dribble.empty())
            dribblers.push_back(
                std::make_unique<Dribbler>(std::vector{peers.back().get()}, c.dribble, 100ms));
    }
    auto patience = Clock::now() + 10s;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        RawPeer::Reply reply = peers[i]->readToClose(patience);
        EXPECT_TRUE(reply.closed);
        EXPECT_EQ(reply.statusLine(), cases[i].status);
    }
    dribblers.clear();
    EXPECT_TRUE(pingAnswers());
}

// A request over a limit is refused as soon as the limit shows, not when a read time-out ends:
// the peer waits 5 s where the server would wait 60.
TEST_F(GameServerHostilePeers, refusesOversizedRequestsAtOnce) {
    gameserver::ConnectionLimits patient;
    patient.headerTimeout = patient.bodyTimeout = patient.idleTimeout = 60s;
    restartWith(patient);

    std::string manyHeaders = "GET /files/ping.php HTTP/1.1\r\n";
    for (int i = 0; i < 100; ++i)
        manyHeaders += "X-Pad-" + std::to_string(i) + ": " + std::string(1000, 'a') + "\r\n";
    struct Case {
        const char* what;
        std::string request;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"declared body over the limit, none sent",
         "POST /ios/amfgw HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"declared body over the limit, waiting to be told to continue",
         "POST /ios/amfgw HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\nExpect: 100-continue\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"headers over the limit, never ended", manyHeaders, "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a request line over the limit",
         "GET /files/ping.php?" + std::string(70 * 1024, 'a') + " HTTP/1.1\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawPeer peer(port_);
        ASSERT_TRUE(peer.send(c.request));
        RawPeer::Reply reply = peer.readToClose(Clock::now() + 5s);
        EXPECT_TRUE(reply.closed);
        EXPECT_EQ(reply.statusLine(), c.status) << "no \"100 Continue\" or other reply before the refusal";
    }
    EXPECT_TRUE(pingAnswers());
}

} // namespace
} // namespace toolstest
