#pragma once
// The local server's service switch: POST /__control/services (with --faults) sets the outside
// services' keys the launch configuration carries (measurement, analytics, ads, crash reporting)
// and the A/B value "is_burstly_enabled" P0's shards carry. Kept for the server's life.

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace gameserver {

class ServiceSwitch {
public:
    // {"keys": {name: text, ...}, "is_burstly_enabled": text}; either part may be left out, and a
    // key given as null is dropped. Returns the refusal's text, empty when applied.
    [[nodiscard]] std::string apply(const std::string& body);
    // Whether the launch configuration may carry `name`: the services' own keys only.
    [[nodiscard]] static bool isServiceKey(const std::string& name);

    void addToLaunchConfiguration(nlohmann::json& cfg) const;
    // Into P0's A/B tests, by key.
    [[nodiscard]] const std::optional<std::string>& burstlyAbValue() const { return burstlyAb_; }
    [[nodiscard]] nlohmann::json state() const;

private:
    std::map<std::string, std::string> keys_;
    std::optional<std::string> burstlyAb_;
};

} // namespace gameserver
