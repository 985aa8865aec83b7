#pragma once
// A generated world and a game server on a loopback port, with a small remoting client that
// builds batches the way the game does (Credentials header, signed arguments).

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ContentGenerator.h"
#include "amf0/ToolAmf.h"
#include "r51core/backend/BuildSecrets.h"
#include "server/GameServer.h"
#include "server/WireJson.h"
#include "support/CachedFolder.h"
#include "support/TempDir.h"

namespace toolstest {

using toolamf::N;
using toolamf::S;
using toolamf::Value;

// One generated world for every test of the build, made by the generator linked in (the slow
// part), for the day it is made on; in the test's own folder when the cache cannot be had.
inline const std::filesystem::path& sharedContent() {
    static testsupport::TempDir own;
    static const std::filesystem::path dir = [] {
        auto cached = testsupport::cachedFolder("tools_tests", "/proc/self/exe",
                                                [](const std::filesystem::path& into, std::int64_t day) {
                                                    contentgen::ContentGenerator(7, 2, day).write(into);
                                                    return true;
                                                });
        if (cached.empty()) {
            contentgen::ContentGenerator(7).write(own.path());
            return own.path();
        }
        return cached;
    }();
    return dir;
}

struct Call {
    std::string command;
    std::vector<Value> args;
};

// The client side of one launch: its configuration and its batch sequence.
class Launch {
public:
    // `extraQuery` is appended to the request's query as it stands ("&synctype=..&syncid=..").
    Launch(int port, const std::string& deviceId, const std::string& locale = "en_us",
           const std::string& extraQuery = "")
        : http_("localhost", port) {
        http_.set_read_timeout(5, 0);
        auto res = http_.Post(("/pages/getConfigForMobile?device_id=" + deviceId + "&locale=" + locale +
                               "&time_zone_offset=0&platform=desktop" + extraQuery)
                                  .c_str(),
                              "", "text/plain");
        if (!res || res->status != 200)
            throw std::runtime_error("configuration fetch failed");
        config = nlohmann::json::parse(res->body);
    }

    // The same launch (its session and configuration) against a server on another port: the
    // game's run going on after the server restarted.
    Launch(int port, const Launch& earlier) : config(earlier.config), http_("localhost", port) {
        http_.set_read_timeout(5, 0);
    }

    [[nodiscard]] std::string gatewayPath() const {
        return "/ios/amfgw?" + config.at("queryString").get<std::string>();
    }
    [[nodiscard]] bool signing() const { return config.at("app_security_enabled") == "Y"; }

    [[nodiscard]] std::string digest(const std::string& text, double sequence) const {
        std::ostringstream seq;
        seq << sequence;
        return gameserver::md5Hex(text + "|" + config.at("gameVersion").get<std::string>() + "|" + seq.str() +
                                  "|" + std::string(r51core::backend::build_secrets::SIGNING_KEY));
    }

    [[nodiscard]] Value callRecord(const Call& c, double sequence) const {
        Value r = Value::object();
        auto dot = c.command.find('.');
        r.set("service_name", S(c.command.substr(0, dot)));
        r.set("method_name", S(c.command.substr(dot + 1)));
        Value args = Value::array(c.args);
        if (signing()) {
            std::string text = c.args.empty() ? "" : gameserver::toJson(args).dump();
            args = Value::array({S(text), S(digest(text, sequence))});
        }
        r.set("args", args);
        return r;
    }

    [[nodiscard]] toolamf::Packet batchPacket(
        double sequence, const std::vector<Call>& calls,
        const std::string& user = std::string(r51core::backend::build_secrets::CREDENTIALS_USER)) const {
        toolamf::Packet p;
        Value cred = Value::object();
        cred.set("userid", S(user));
        cred.set("password", S(""));
        p.headers.push_back({"Credentials", false, cred});
        Value list = Value::array();
        for (const auto& c : calls)
            list.push(callRecord(c, sequence));
        p.messages.push_back({"service_gateway.callServices", "/1", Value::array({N(sequence), list})});
        return p;
    }

    // Posts a packet; nullptr when the transport failed.
    httplib::Result post(const toolamf::Packet& p) {
        auto bytes = toolamf::encodePacket(p);
        return http_.Post(gatewayPath().c_str(), std::string(bytes.begin(), bytes.end()),
                          "application/x-amf");
    }

    // The result value of the first message of a reply packet.
    static Value resultOf(const httplib::Result& res) {
        if (!res)
            throw std::runtime_error("no reply");
        toolamf::Packet p = toolamf::decodePacket(res->body);
        if (p.messages.empty())
            throw std::runtime_error("reply without messages");
        if (p.messages[0].target != "/1/onResult")
            throw std::runtime_error("reply target " + p.messages[0].target);
        return p.messages[0].body;
    }

    Value batch(double sequence, const std::vector<Call>& calls) {
        return resultOf(post(batchPacket(sequence, calls)));
    }

    Value metaData() {
        toolamf::Packet p;
        p.messages.push_back({"service_meta.get_meta_data", "/1", Value::array()});
        return resultOf(post(p));
    }

    httplib::Client& http() { return http_; }

    nlohmann::json config;

private:
    httplib::Client http_;
};

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override { startServer(); }
    void TearDown() override { server_.reset(); }

    void startServer(gameserver::ServerOptions opt = {}) {
        opt.dataDir = data_.path();
        opt.contentDir = sharedContent();
        opt.faults = true;
        opt.hangLimitMs = 1000;
        server_ = std::make_unique<gameserver::GameServer>(opt);
        port_ = server_->start();
    }
    void restartServer(gameserver::ServerOptions opt = {}) {
        server_.reset();
        startServer(opt);
    }

    // Adds a fault through the control endpoint; returns the HTTP status.
    int addFault(const nlohmann::json& rule) {
        httplib::Client c("localhost", port_);
        auto res = c.Post("/__control/faults", rule.dump(), "application/json");
        return res ? res->status : -1;
    }

    testsupport::TempDir data_;
    std::unique_ptr<gameserver::GameServer> server_;
    int port_ = 0;
};

// The payload of a reply record, whether signed ({data: JSON text}) or plain.
// The wall clock, in seconds since the epoch, as the server's dates count.
inline double wallSeconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() / 1e6;
}

inline const Value& payloadOf(const Value& record) {
    return *record.get("payload");
}

inline double errorCodeOf(const Value& record) {
    return record.get("errorVO")->num("errorCode", -1);
}

} // namespace toolstest
