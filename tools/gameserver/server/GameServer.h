#pragma once
// The local game server: launch configuration, the AMF0 remoting gateway, the CDN, the ping,
// error-log and tracking endpoints, and (with `faults`) a loopback control endpoint that makes
// the next replies misbehave. Binds 127.0.0.1 only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ConnectionLimits.h"

namespace gameserver {

struct ServerOptions {
    int port = 0; // 0 picks a free one
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    bool newPlayersReturning = true; // "returning": the first tutorial counts as played
    // "features": as "returning", but no feature tutorial counts as played, so that the features'
    // lessons start where the features start them.
    bool newPlayersOweFeatureTutorials = false;
    std::string userLoadProfile = "advanced"; // "init" makes the client fetch the new-user set too
    bool faults = false;
    int cdnCount = 1;
    bool signing = true; // app_security_enabled "Y"
    std::string socialNetwork = "iOS";
    int hangLimitMs = 120000; // the longest a "hang" fault holds a reply
    // The versions the configuration reply names for the desktop build: the oldest the client may
    // run (a newer one forces the update) and the newest there is (offered as an update).
    std::string requiredVersion = "0.0";
    std::string latestVersion = "0.0";
    // Serves a tracking app tag with its settings, so that the client tracks to `/track/`.
    bool tracking = false;
    // Follows the dates of the client's script runs: a request's X-Script-Clock header (milliseconds
    // since the epoch) moves the server's clock up to it, and every reply names the clock there, so
    // that a headless run may play faster than the wall clock.
    bool scriptClock = false;
    // The project id a device registers for push under; without one the launch configuration has
    // none, as the offline defaults.
    std::optional<std::string> googleProjectId;
    // The start-up splash's texts; an unset one is left out of the reply (the client's defaults).
    std::optional<std::string> splashLoading, splashOneMoment, splashSubtitle;
    ConnectionLimits connection;
};

class GameServer {
public:
    // Opens the database and reads the content; throws on either failing.
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds and starts serving on a background thread; returns the bound port.
    int start();
    // Stops accepting, finishes the replies under way (a request still arriving is dropped) and
    // joins the thread. Idempotent.
    void stop();
    // Blocks until stop() has been called from elsewhere.
    void wait();

    [[nodiscard]] int port() const;
    [[nodiscard]] std::string baseUrl() const;

    // Everything the endpoints recorded (pings, error logs, geo logs, tracking, client errors,
    // batches), oldest first, as the control endpoint also returns it.
    [[nodiscard]] nlohmann::json records() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace gameserver
