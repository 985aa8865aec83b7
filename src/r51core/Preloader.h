#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "r51core/IBiTracker.h"
#include "r51core/IR51App.h"

namespace r51core {

// The start-up glue between the runtime and the application object. There is no preloader clip on
// desktop or devices (the program is installed, never downloaded), so the one path is the one
// without it: the game root calls `initializationIfNoPreloader` at the end of every start and soft
// restart, which begins the start and polls the progress once a frame until `startup`.
//
// Only the newest start's poll may end a start: a soft restart during loading starts a new poll
// while the old one is still queued (queued calls survive the restart), and the old one then ends
// itself instead of calling `startup` a second time.
class Preloader {
public:
    // Starts tracking from a parameter object, when it has an application tag; throws the launch
    // parameters' check messages. Each start of tracking sends one geo log line.
    // Returns whether tracking was started.
    static bool initBiTrackerFromObject(const platform::amf::Value& parameters, IBiTracker& tracker,
                                        bool hwRenderingSupported = false);
    // The tracking values, or nothing without an application tag; throws as above.
    [[nodiscard]] static std::optional<BiTrackerValues>
    biTrackerValuesFrom(const platform::amf::Value& parameters);
    // "en_us" -> "en_US"; throws for a code without "_".
    [[nodiscard]] static std::string reformatLocale(const std::string& code);

    // The geo-logging endpoint's host, ending in "/"; a setting (the local game server on desktop).
    static void setGeoLogHost(std::string host);
    [[nodiscard]] static const std::string& geoLogHost();
    // The geo log line's address: host + "g?app=..&user_id=..&app_locale=..&network=..&view_network=..",
    // every value percent-encoded.
    [[nodiscard]] static std::string geoLogUrl(const BiTrackerValues& values);
    // Posts the line; its outcome is only logged.
    static void sendGeoLog(const BiTrackerValues& values);

    // `game` must outlive the start (it is the process's application object).
    static void initializationIfNoPreloader(IR51App& game, bool hwRenderingSupported = false);
    // One read of the progress; below 100 it queues itself for the next frame, at 100 it calls
    // `startup`. A poll of a superseded start does nothing.
    static void completionIfNoPreloader(IR51App& game);

    // The start the current poll belongs to (moves at each initializationIfNoPreloader).
    [[nodiscard]] static std::uint64_t startGeneration();

    static void reset();
};

} // namespace r51core
