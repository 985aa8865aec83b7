/*
 * Holds overrides that a control request sets at run time and that later replies read. A JSON body
 * goes through apply, which checks it whole and then updates the key map and the optional A/B
 * value. The launch configuration takes the keys, P0 takes the A/B value, and state reports both.
 */
#include "ServicesCalls.h"

namespace gameserver {

bool ServiceSwitch::isServiceKey(const std::string& name) {
    if (name == "com_score_c2_key" || name == "com_score_publisher_key" || name == "appEnv") {
        return true;
    }
    for (const char* prefix : {"rvt_", "burstly_", "crittercism_"}) {
        const std::string p(prefix);
        // The strict size test refuses a bare prefix: "rvt_" alone is no key, "rvt_x" is.
        if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
            return true;
        }
    }
    return false;
}

std::string ServiceSwitch::apply(const std::string& body) {
    // With exceptions off, malformed text yields a discarded value, so it is refused with a text
    // like any other bad body.
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return "body must be a JSON object";
    }
    if (j.contains("keys") && !j["keys"].is_object()) {
        return "\"keys\" must be an object of texts";
    }
    if (j.contains("is_burstly_enabled") && !j["is_burstly_enabled"].is_string() &&
        !j["is_burstly_enabled"].is_null()) {
        return "\"is_burstly_enabled\" must be a text or null";
    }
    // Checked whole before anything changes: a refused switch changes nothing.
    if (j.contains("keys")) {
        for (const auto& [name, value] : j["keys"].items()) {
            if (!isServiceKey(name)) {
                return "not a service key: " + name;
            }
            if (!value.is_string() && !value.is_null()) {
                return "the value of " + name + " must be a text or null";
            }
        }
        for (const auto& [name, value] : j["keys"].items()) {
            if (value.is_null()) {
                // Erasing a name that was never set does nothing, so a null may be repeated.
                keys_.erase(name);
            } else {
                keys_[name] = value.get<std::string>();
            }
        }
    }
    if (j.contains("is_burstly_enabled")) {
        const auto& v = j["is_burstly_enabled"];
        // Null clears the value, while leaving the field out keeps the earlier one.
        burstlyAb_ = v.is_null() ? std::nullopt : std::optional<std::string>(v.get<std::string>());
    }
    return {};
}

void ServiceSwitch::addToLaunchConfiguration(nlohmann::json& cfg) const {
    for (const auto& [name, value] : keys_) {
        cfg[name] = value;
    }
}

nlohmann::json ServiceSwitch::state() const {
    nlohmann::json out = {{"keys", keys_}};
    out["is_burstly_enabled"] = burstlyAb_ ? nlohmann::json(*burstlyAb_) : nlohmann::json();
    return out;
}

} // namespace gameserver
