/*
 * Keeps one status per social network in a dictionary keyed by the network's text, beside a list
 * of the recorded networks. Recording goes through setStatusForNetwork, from the constructor as
 * well as from the JSON reader, which splits a mask into single networks. The queries then scan
 * the dictionary, while the text form walks the list and looks up each status.
 */
#include "vxk/VXKAggregateStatus.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"

namespace vxk {

using platform::amf::Value;

VXKAggregateStatus::VXKAggregateStatus(const std::optional<VXKSocialNetwork>& network,
                                       const std::optional<VXKStatus>& status) {
    if (network && status) {
        (void)setStatusForNetwork(network, *status);
    }
}

VXKStatus VXKAggregateStatus::setStatusForNetwork(const std::optional<VXKSocialNetwork>& network,
                                                  const VXKStatus& status) {
    bool any = false;
    for (std::int32_t v : VXKSocialNetwork::allValues()) {
        // MAX is listed among the values but is no network, so it must not get an entry.
        if (v == VXKSocialNetwork::MAX) {
            continue;
        }
        // A network is taken when its bit is in the mask. Each one is stored under its own text,
        // so that getStatusForNetwork finds it by the single network later.
        if (!network || (network->value() & v) != 0) {
            VXKSocialNetwork single(v);
            (void)statuses_.setValueAsVXKStatus(single.text(), status);
            networks_.push_back(single);
            any = true;
        }
    }
    return VXKStatus(any ? VXKStatus::SUCCESS : VXKStatus::GENERIC_ERROR);
}

VXKStatus VXKAggregateStatus::getStatusForNetwork(const VXKSocialNetwork& network) const {
    return statuses_.getValueAsVXKStatus(network.text()).value_or(VXKStatus(VXKStatus::NO_DATA_AVAILABLE));
}

bool VXKAggregateStatus::hasError() const {
    for (const auto& [name, value] : statuses_.entries()) {
        // Entries of another type than VXKStatus are passed over and do not count as errors.
        if (const auto* s = std::get_if<VXKStatus>(&value); s && s->value() != VXKStatus::SUCCESS) {
            return true;
        }
    }
    return false;
}

bool VXKAggregateStatus::allFail() const {
    // Without this test an empty status would pass the loop and count as failed everywhere.
    if (statuses_.isEmpty()) {
        return false;
    }
    for (const auto& [name, value] : statuses_.entries()) {
        if (const auto* s = std::get_if<VXKStatus>(&value); s && s->value() == VXKStatus::SUCCESS) {
            return false;
        }
    }
    return true;
}

std::string VXKAggregateStatus::toString() const {
    std::string out = "[VXKAggregateStatus: ";
    for (std::size_t i = 0; i < networks_.size(); ++i) {
        out += (i ? ", " : "") + networks_[i].text() + ": " + getStatusForNetwork(networks_[i]).text();
    }
    return out + "]";
}

Value VXKAggregateStatus::toJSONImpl() const {
    Value object = Value::object();
    object.set("mStatus", statuses_.toJSON());
    return object;
}

VXKStatus VXKAggregateStatus::fromJSONImpl(Value& object) {
    networks_.clear();
    statuses_ = VXKDictionary();
    // This answer stands when no member names a network. Otherwise the last recorded member
    // decides it, so it tells whether recording worked and not whether the codes report success.
    VXKStatus answer(VXKStatus::INVALID_ARGUMENT);
    try {
        auto values = VXKSocialNetwork::allValues();
        auto names = VXKSocialNetwork::nativeNames();
        for (const auto& [key, member] : object.properties()) {
            if (key == JSON_TYPE_KEY) {
                continue;
            }
            std::optional<VXKSocialNetwork> network;
            // The key only has to contain a native name. The search does not stop at a match, so
            // the later name in the list wins. Names and values are paired by index and must keep
            // the same order.
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (key.find(names[i]) != std::string::npos) {
                    network = VXKSocialNetwork(values[i]);
                }
            }
            if (!network) {
                continue;
            }
            // Only a whole JSON number is a code: a text such as "18" reads as 0, SUCCESS.
            std::int32_t code = member.isNumber() && isWholeInt32(member.asNumber())
                                    ? static_cast<std::int32_t>(member.asNumber())
                                    : 0;
            answer = setStatusForNetwork(network, VXKStatus(code));
        }
    } catch (const platform::Error& e) {
        // The error ends the loop, but networks recorded before it stay.
        platform::trace("error: " + e.stackTrace());
    }
    return answer;
}

} // namespace vxk
